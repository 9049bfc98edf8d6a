#pragma once
#include "content/MonsterType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Monster;
namespace platform {
class Button;
class Image;
class Slider;
} // namespace platform

// The carousel of the collected monsters: their figures stand side by side one screen apart under
// `Content`; it slides to the chosen one, shows its growth gauge and, once chosen, hands that figure
// over as the scene's "monster" that play, the level end and the mini-games use.
class MonsterBar : public platform::Component {
public:
    using MonsterCallback = std::function<void(std::shared_ptr<Monster>)>;

    static inline platform::Ref<MonsterBar> Instance;

    // Called once the carousel has come to rest on a monster.
    MonsterCallback onMonsterLocated;
    // Called with none when the carousel starts to move away.
    MonsterCallback onMonsterDrag;
    int NumMonsters = 0;
    platform::Ref<platform::Button> ButtonPrevious, ButtonNext;
    platform::Ref<platform::Slider> MonsterGageSlider;
    platform::Ref<platform::Image> Icon_gage_1, Icon_gage_2, Icon_gage_3;
    // Brought to the front at the next lay-out, then forgotten.
    MonsterType DefaultMonster = MonsterType::NONE;
    float spacing = 0;
    platform::Ref<platform::GameObject> Content;
    platform::Ref<platform::GameObject> selectedMonster;
    float toX = 0;
    bool isDrag = false;
    bool isLocated = true;
    bool isTouchAllow = true;
    bool isLocatedCalled = false;
    bool IsMiniGame = false;

    // The chosen index is the profile's, so each child finds its own monster in front.
    int currentMonsterIndex() const;
    void currentMonsterIndex(int index);
    platform::GameObject* currentMonster() const;
    // The figures laid out, in order (those being destroyed left out).
    std::vector<platform::GameObject*> figures() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init(bool isMiniGame);
    void Select();
    void MoveToPrevious();
    void MoveToNext();
    void JumpToMonsterIndex(int newIndex);
    void jumpToNewPosition();
    void setNewIndexPosition();
    void DragBy(float moveX);
    void OnBeginDrag();
    void OnEndDrag();
    void updateButtons(bool immediately);
    void updateButtons();
    void updateMonsterSlider();
    void UpdateGageSprite(Monster& monster);
    // Shows a growing monster's gauge: the fill of its current level and that level's picture only.
    static void showGage(platform::Slider& slider, const std::array<platform::Image*, 3>& levels,
                         Monster& monster);
    void hideGageIcons();
    static void updateMonsterEmotion(bool isMiniGame, platform::GameObject& figure, Monster& monster);
    void Clean();
    void addBackMonster(platform::GameObject& figure);

private:
    std::shared_ptr<Monster> monsterOf(const platform::GameObject* figure) const;
    void handOverStep();
    void slideStep();
    float contentX() const;
    void setContentX(float x);

    // Without a profile store (a bare scene) the index lives here.
    int mIndexWithoutProfile = 0;
};
