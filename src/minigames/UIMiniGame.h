#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

#include <memory>
#include <string>

class Monster;
class MonsterBar;
namespace platform {
class Image;
}

// The mini-game screen: the carousel of the collection, a bubble over the monster in front that tells
// how it feels (or, for a game still to come, a wrapped gift with a padlock), and the choice of the
// monster, whose own game the host then starts. The screen takes the drags and the tap itself.
class UIMiniGame : public platform::Component,
                   public platform::IBeginDragHandler,
                   public platform::IDragHandler,
                   public platform::IEndDragHandler,
                   public platform::IPointerClickHandler {
public:
    static constexpr float kGotoMiniGameDelay = 1;
    static constexpr float kBackPopOutSpeed = 5;
    // How long the gift shakes after a tap on a monster whose game is still to come.
    static constexpr float kComingShake = 0.9f;

    static inline platform::Ref<UIMiniGame> Instance;

    platform::Ref<platform::GameObject> CheatButton;
    platform::Ref<MonsterBar> monsterBar;
    platform::Ref<platform::GameObject> ButtonBack, ButtonPrevious, ButtonNext;
    platform::Ref<platform::GameObject> StatusBubble;
    platform::Ref<platform::Image> StatusIcon;
    std::string Icon_Angry, Icon_Bored, Icon_Sad;
    // The gift of a game still to come, and the little tune it plays when tapped.
    std::string Icon_Coming, ComingSound;
    platform::Ref<platform::GameObject> PanelEndGame;
    std::string background = "BG_Collection";
    bool selected = false;
    bool isDraged = false;
    float LastX = 0;
    std::shared_ptr<Monster> currentMonster;

    bool IsDraged() const { return isDraged; }
    // The monster in front is ready, but the game it offers is still to come.
    bool showsComing() const;
    // The gift is shaking after a tap.
    bool comingShaking() const { return mComingLeft > 0; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Done();
    void GotoMiniGame();
    void ShowEndGamePanel();
    void PreviousMonsterClick();
    void NextMonsterClick();
    void SetMonsterReady();
    void onMonsterLocated(std::shared_ptr<Monster> monster);
    void onMonsterDrag();

    void OnBeginDrag(platform::PointerEventData&) override;
    void OnDrag(platform::PointerEventData&) override;
    void OnEndDrag(platform::PointerEventData&) override;
    void OnPointerClick(platform::PointerEventData&) override;

private:
    static bool comingFor(Monster& monster);
    static float pointerWorldX();
    void showBubble(const std::string& sprite);
    void showComing();

    float mComingLeft = 0;
};
