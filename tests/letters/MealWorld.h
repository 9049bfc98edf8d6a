/*
 * Drives a whole meal for the tests: it installs and loads a level, waits until the stones can be
 * pressed, then presses and releases through the world's input. The usual order is play,
 * startAndSettle, press, releaseOverMonster; the lookups give access to the bubble, the figure and
 * the stones in between.
 */
#pragma once
#include "levelplay/LevelPlayWorld.h"

#include "letters/MonsterCalloutController.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "scene/GamePanelScene.h"
#include "shared/SceneNames.h"

#include <string>
#include <vector>

// A level running on the game panel with the start monster on the playground, and the child's hand:
// press a stone, release over the monster.
struct MealWorld : LevelPlayWorld {
    // Returns the installed level, not the argument, which has been moved from. Play has not begun
    // yet on return.
    Level& play(Level level, int index = 0) {
        Level& made = setLevel(index, std::move(level));
        world.step();
        game().CurrentLevelIndex(index);
        game().LoadLevel(index);
        return made;
    }
    // Play has begun and every stone has come to rest where it can be pressed.
    bool startAndSettle(float seconds = 12) {
        // The limit applies twice, once to reaching SegmentIdle and once to settling, so the
        // default can take up to 24 seconds of game time.
        if (!stepUntil(GameState::SegmentIdle, seconds)) return false;
        const float until = platform::Time::time() + seconds;
        while (platform::Time::time() < until) {
            // An empty list does not count as settled, or the wait could end before there is a
            // stone to press.
            bool ready = !letters().empty();
            for (auto* l : letters())
                ready = ready && l->isActive;
            if (ready) return true;
            world.step();
        }
        return false;
    }
    static platform::Vec2 at(LetterController* letter) { return letter->transform().position().xy(); }
    // Leaves the stone held until releaseOverMonster is called.
    void press(LetterController* letter) {
        world.press(at(letter));
        world.step();
    }
    void releaseOverMonster() {
        world.release(GamePanelScene::kMonsterPosition);
        world.step();
    }
    MonsterCalloutController* callout() { return game().CurrentActive.get(); }
    // Null when the scene has no monster object.
    platform::Animator* figure() {
        auto* monster = world.scene().Find(scene_names::kMonster);
        return monster ? monster->GetComponentInChildren<platform::Animator>() : nullptr;
    }
    std::vector<LetterController*> lettersWith(const std::string& value) {
        std::vector<LetterController*> out;
        for (auto* l : letters())
            if (l->stone() && l->stone()->value == value) out.push_back(l);
        return out;
    }
    static Level level(MonsterInputType kind, std::vector<Segment> segments, float time = 10) {
        Level l;
        l.monsterInputType = kind;
        l.SegmentTime = time;
        l.hideCallout = -1;
        l.Segments = std::move(segments);
        return l;
    }
};
