#pragma once
#include "support/TestWorld.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/AudioController.h"
#include "tracing/TR_GameManager.h"
#include "tracing/TR_Path.h"
#include "tracing/TR_Shape.h"
#include "tracing/TR_ShapeLibrary.h"
#include "tracing/TR_TracingArea.h"
#include "tracing/TR_WinDialog.h"

#include <cmath>
#include <string>
#include <vector>

// A tracing screen on the headless engine: a canvas, the audio hub and the tracing area, with a shape
// loaded at the middle of the canvas at scale 1, so shape coordinates are canvas points. The finger goes
// through the real pointer path of the engine.
struct TracingWorld {
    testing_support::TestWorld world;
    platform::GameObject* canvas = world.scene().createObject("Canvas");
    AudioController* audio = world.scene().createObject("Audio")->AddComponent<AudioController>();
    TR_GameManager* manager = nullptr;
    TR_Shape* shape = nullptr;
    int completions = 0;

    TracingWorld() {
        canvas->AddComponent<platform::Canvas>();
        manager = TR_TracingArea::Build(*canvas);
        manager->onComplete = [this] { ++completions; };
        world.step();
    }

    // The owner's part: the shape goes under the tracing area and is started.
    TR_Shape* load(std::unique_ptr<platform::GameObject> object) {
        if (!object) return nullptr;
        platform::GameObject* o = canvas->addChild(std::move(object));
        shape = o->GetComponent<TR_Shape>();
        manager->loadShape(shape);
        shape->init();
        // Until it has popped in, the letter is still growing under the finger.
        world.stepSeconds(0.8f);
        return shape;
    }
    TR_Shape* load(const std::string& letter) { return load(TR_ShapeLibrary::ShapeFor(letter)); }

    TR_Path* path(size_t i) const { return shape->paths.at(i).get(); }
    float fill(size_t i) const { return path(i)->fillImage()->fillAmount; }
    platform::Vec2 start(size_t i) const { return path(i)->startZone()->transform.position().xy(); }

    // The finger moves in small steps, a frame each, as a child's would.
    void slide(platform::Vec2 from, platform::Vec2 to, int steps = 24) {
        for (int k = 1; k <= steps; ++k) {
            world.move(platform::Vec2::lerp(from, to, float(k) / float(steps)));
            world.step();
        }
    }
    void slideAlong(const std::vector<platform::Vec2>& points, int stepsPerPiece = 8) {
        for (size_t i = 1; i < points.size(); ++i)
            slide(points[i - 1], points[i], stepsPerPiece);
    }
    void press(platform::Vec2 at) {
        world.press(at);
        world.step();
    }
    void lift(platform::Vec2 at) {
        world.release(at);
        world.step();
    }
    size_t plays(const std::string& clip) const { return audio->playCount(clip); }
    bool dialogRunning() const {
        auto* a = manager->winDialog->gameObject()->GetComponent<platform::Animator>();
        return a && a->GetBool("Running");
    }
};
