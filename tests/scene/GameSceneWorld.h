#pragma once
#include "support/TestWorld.h"

#include "autoplay/ScriptedChild.h"
#include "content/RTL.h"
#include "content/TextShaper.h"
#include "content/XMLTool.h"
#include "levelplay/GameplayController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "scene/GameScene.h"
#include "screens/UIController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

// The whole game scene on the headless engine, driven through taps on its buttons.
struct GameSceneWorld : testing_support::TestWorld {
    using GameObject = platform::GameObject;

    // `before` fills the store before the scene is built, as an earlier day's play left it.
    explicit GameSceneWorld(const std::function<void()>& before = {}) {
        RTL::Reset();
        TextShaper::install(nullptr);
        if (before) before();
        parts = GameScene::build(scene(), gameContext());
        for (int i = 0; i < 600 && !(parts.game->levelsLoaded() && RTL::letters); ++i)
            step();
        step(); // the splash shows play
    }

    UIController& flow() { return *parts.flow; }
    bool settledOn(GameObject* panel) {
        GameObject* effect = flow().ScreenTransitionEffect.get();
        return flow().CurrentPanel() == panel && !effect->activeSelf();
    }
    static GameObject* find(GameObject* under, const std::string& name) {
        for (auto& c : under->children()) {
            if (c->name == name) return c.get();
            if (GameObject* found = find(c.get(), name)) return found;
        }
        return nullptr;
    }
    // Taps the button where it is drawn, a moment after it showed, then plays until `done` (at most a few
    // seconds).
    bool press(GameObject* under, const std::string& name, const std::function<bool()>& done) {
        stepSeconds(1); // a popup pops in first
        GameObject* button = find(under, name);
        if (!button || !button->activeInHierarchy()) {
            ADD_FAILURE() << name << " is not shown";
            return false;
        }
        tap(button->transform.position().xy());
        const float until = platform::Time::time() + 3;
        while (!done() && platform::Time::time() < until)
            step();
        return done();
    }
    // The scripted child plays the current level until its level end popup opens; `mistakes` is its
    // chance of a mistake in each segment.
    bool playLevel(float mistakes = 0) {
        ScriptedChild child(*parts.game, backend(), mistakes);
        GameObject* levelEnd = flow().LevelEndPopup.get();
        const float until = platform::Time::time() + 300;
        while (!levelEnd->activeSelf() && platform::Time::time() < until) {
            child.step(1.0f / 60);
            step();
        }
        return levelEnd->activeSelf();
    }

    GamePanelScene::Parts parts;
};
