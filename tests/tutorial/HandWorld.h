#pragma once
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialController.h"

#include <functional>

// A canvas with the tutorial's hand (and its tap ring) and ghost panel, and no game around them: the
// mini-games' demonstrations and the pointing work by the names of scene objects alone.
struct HandWorld {
    explicit HandWorld(bool withHand = true) {
        platform::Scene& s = world.scene();
        canvas = s.createObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        panel = canvas->createChild("PanelTutorial");
        if (withHand) {
            hand = canvas->createChild("Tutorial Hand");
            hand->AddComponent<platform::Image>();
            ring = hand->createChild("Tap Ring");
            ring->SetActive(false);
            hand->SetActive(false);
        }
        auto holder = platform::GameObject::create("Tutorial");
        holder->SetActive(false);
        controller = holder->AddComponent<TutorialController>();
        controller->tutorialHandImage = hand;
        controller->PanelTutorial = panel;
        s.add(std::move(holder))->SetActive(true);
        world.step();
    }
    // The monster in the world with its mouth; no camera, so world and canvas points are the same.
    platform::GameObject* addMonster(platform::Vec3 mouth) {
        platform::GameObject* monster = world.scene().createObject("monster");
        monster->createChild("Mouth")->transform.setPosition(mouth);
        return monster;
    }
    Tutorial* run() const { return controller->currentTutorial.get(); }
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        const float until = platform::Time::time() + seconds;
        while (!done() && platform::Time::time() < until)
            world.step();
        return done();
    }

    testing_support::TestWorld world;
    platform::GameObject* canvas = nullptr;
    platform::GameObject* panel = nullptr;
    platform::GameObject* hand = nullptr;
    platform::GameObject* ring = nullptr;
    TutorialController* controller = nullptr;
};
