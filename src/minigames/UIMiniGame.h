#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/PointerEvents.h"
#include "platform/Ref.h"

#include <array>
#include <memory>
#include <string>

class Monster;
class MonsterBar;
namespace platform {
class Image;
class Slider;
} // namespace platform

// The mini-game screen: the carousel of the collection, a bubble over the monster in front that tells
// how it feels (or, for a game still to come, a wrapped gift with a padlock), and the choice of the
// monster, whose own game the host then starts. A monster still growing cannot be chosen: tapped, it
// hops and opens its mouth, the bubble shows a letter stone going into a mouth, and its growth gauge
// pops up, so the child sees that letters fed in the levels grow it. The screen takes the drags and the
// tap itself.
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
    // A growing monster, tapped, cheers with a hop for this long, then holds its mouth open for a stone.
    static constexpr float kGrowHop = 0.8f, kGrowAsk = 1.6f;

    static inline platform::Ref<UIMiniGame> Instance;

    platform::Ref<platform::GameObject> CheatButton;
    platform::Ref<MonsterBar> monsterBar;
    platform::Ref<platform::GameObject> ButtonBack, ButtonPrevious, ButtonNext;
    platform::Ref<platform::GameObject> StatusBubble;
    platform::Ref<platform::Image> StatusIcon;
    std::string Icon_Angry, Icon_Bored, Icon_Sad;
    // The gift of a game still to come, and the little tune it plays when tapped.
    std::string Icon_Coming, ComingSound;
    // In the bubble, in the icon's place: what grows a monster, a letter stone going into a mouth. The
    // sound of the hop, and the monster's gauge, switched off until a growing monster is tapped.
    platform::Ref<platform::Image> GrowIcon;
    std::string GrowSound;
    platform::Ref<platform::Slider> GrowGauge;
    std::array<platform::Ref<platform::Image>, 3> GrowGaugeLevels;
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
    // The monster in front is still growing and was tapped: the bubble and the gauge say what grows it.
    bool showsGrowing() const;
    // The tapped growing monster is still hopping or asking for a stone.
    bool growReacting() const { return mGrowLeft > 0; }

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
    // The bubble with the status icon showing `sprite`, or with the picture of what grows a monster.
    void showBubble(const std::string& sprite, bool growing = false);
    void showComing();
    void showGrowing();
    void growStep(float dt);
    void stopGrowing();
    void setGrowPose(int emotionState, int eatState);

    float mComingLeft = 0;
    float mGrowLeft = 0;
    platform::Ref<platform::GameObject> mGrowFigure;
};
