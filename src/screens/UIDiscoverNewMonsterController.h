#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

// The screen that meets the child with the monster a level has just won: it shows the monster's first
// stage, puts it into the collection and, on OK, goes on to where the level end's button was heading.
class UIDiscoverNewMonsterController : public platform::Component {
public:
    // Where OK leads: a panel, and the level to start when that panel is the game panel.
    struct NextPanelActionStruct {
        platform::Ref<platform::GameObject> gameObject;
        int levelIndex = 0;
    };

    // A clip path, played when the screen opens; empty: none.
    std::string MonsterDiscoveredSound;
    // A voice clip said over the end of that sound ("a new friend!"), when a monster came; empty: none.
    std::string NewFriendVoice;
    static constexpr float kVoiceAfter = 0.8f;
    // The new figure is first placed under it, then stands free where it was put.
    platform::Ref<platform::GameObject> FirstHolder;
    std::vector<platform::Ref<platform::GameObject>> mAddedButtons;
    platform::Ref<platform::GameObject> mCurrentSelected;

    void OnEnable() override;
    void OnDisable() override;

    void SetNextPanelToShow(platform::GameObject* panel, int levelIndex);
    void OkClick();

    const NextPanelActionStruct& nextPanelToShow() const { return mNextPanelToShow; }

private:
    void showFigure(const std::string& path);

    NextPanelActionStruct mNextPanelToShow;
    std::string mSelectedFriendName;
};
