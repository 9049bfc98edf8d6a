#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

// A row of buttons, one for each of a few monsters drawn at random from the profile's collection,
// made from a switched-off template button each time the list opens and taken away when it closes.
class UIEvolveMonsterController : public platform::Component {
public:
    platform::Ref<platform::GameObject> FriendButtonPrefab;
    // At most this many; a smaller collection gives one button per monster.
    int NumOfMonstersToShow = 3;
    std::vector<platform::Ref<platform::GameObject>> mAddedButtons;
    std::string mSelectedFriendName;

    void OnEnable() override;
    void OnDisable() override;

    void SelectFriend(platform::GameObject* buttonSender);
    void ShowEvolveAnimation(platform::GameObject*) {}
    void OkClick() {}
};
