#pragma once
#include "support/ProgressWorld.h"

#include "content/MonsterType.h"
#include "monsters/Monster.h"
#include "monsters/MonsterBar.h"
#include "monsters/MonsterPosition.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "scene/MonsterFigureTemplates.h"

#include <string>

// A carousel in a scene with a world camera and a profile that collected the first `monsters` monsters
// in type order (Magnet, Fire, ...). The bar wakes with the world; lay it out with `init`.
class SelectionWorld {
public:
    explicit SelectionWorld(int monsters) {
        MonsterFigureTemplates::registerAll();
        platform::Scene& s = world.scene();
        platform::GameObject* camera = s.createObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<platform::Camera>();
        testing_support::ProgressWorld::useProfile(0);
        collect(monsters);
        platform::GameObject* holder = s.createObject("MonsterBar");
        holder->createChild("Content");
        bar = holder->AddComponent<MonsterBar>();
        world.step();
    }

    void collect(int monsters) {
        for (int t = 1; t <= monsters; ++t)
            if (auto m = platform::Resources::load<Monster>("Gameplay/Monsters/" +
                                                            monsterTypeName(MonsterType(t))))
                world.userInfo->AddFriendToCollection(*m);
    }
    void init() {
        bar->Init(false);
        world.step(6); // the jump to the current figure and the buttons come a moment later
    }
    float currentX() const { return bar->currentMonster()->transform.position().x; }
    // Long enough for the carousel to slide one figure over.
    void settle() { world.stepSeconds(2); }

    testing_support::ProgressWorld world;
    MonsterBar* bar = nullptr;
};
