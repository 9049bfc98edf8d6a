#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include "content/MonsterType.h"

#include <memory>
#include <set>
#include <string>

class Monster;
namespace platform {
class Image;
}

// The monster status popup: shows how an unhappy monster feels (title, icon, voice, a sad figure) and
// sends the child to its mini-game to cheer it up.
class UIStatusController : public platform::Component {
public:
    platform::Ref<platform::Image> TitleImg;
    platform::Ref<platform::Image> IconImg;
    platform::Ref<platform::GameObject> MonsterHolder;
    // Sprites, clip paths and figure templates by mood and by monster; an empty one is skipped.
    std::string Icon_Angry, Icon_Bored, Icon_Sad;
    std::string Title_Angry, Title_Bored, Title_Sad;
    std::string Sound_Angry, Sound_Bored, Sound_Sad;
    std::string SadMonster_m1e4, SadMonster_m2e4, SadMonster_m3e4, SadMonster_m4e4, SadMonster_m5e4,
        SadMonster_m6e4;
    platform::Ref<platform::GameObject> ButtonOK;

    void OnEnable() override;
    void init(std::shared_ptr<Monster> monster);
    void OnOKClick();

    const std::shared_ptr<Monster>& currentMonster() const { return CurrentMonster; }
    // Whether the child was told how this monster feels since the game started, wherever that was.
    bool hasShown(MonsterType type) const { return mShown.contains(type); }
    platform::GameObject* sadMonster() const { return SadMonster.get(); }

private:
    void destroySadMonster();
    const std::string& sadMonsterTemplate() const;

    std::shared_ptr<Monster> CurrentMonster;
    platform::Ref<platform::GameObject> SadMonster;
    std::set<MonsterType> mShown;
};
