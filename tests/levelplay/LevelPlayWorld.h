#pragma once
#include "support/ProgressWorld.h"
#include "support/ScopedValue.h"

#include "content/GameplaySettings.h"
#include "content/Level.h"
#include "letters/LetterController.h"
#include "levelplay/GameplayController.h"
#include "platform/AnalyticsClient.h"
#include "progress/UserInfo.h"
#include "scene/GamePanelScene.h"
#include "screens/UIController.h"
#include "services/AudioController.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The game panel on the headless engine with levels built in memory.
class LevelPlayWorld {
public:
    explicit LevelPlayWorld(uint64_t seed = 1) : world(seed) {
        parts = GamePanelScene::build(world.scene());
        game().LoadLevelsOnStart = false;
    }

    static constexpr float kQuickStep = 0.05f;
    // The start button's own tests run it at its real pace.
    void startButtonAtRealPace() {
        for (auto& step : quickStartButton)
            step.restore();
    }

    GameplayController& game() { return *parts.game; }

    // A stone at one spawn point, or along a path ("3,7,12").
    static Stone stone(const std::string& value, const std::string& spawnIds) {
        Stone s;
        s.value = value;
        s.spawnId = spawnIds;
        return s;
    }
    static Segment segment(std::vector<std::string> required, std::vector<Stone> stones, float time = 0) {
        Segment s;
        s.MonsterRequiredLetters = std::move(required);
        s.Stones = std::move(stones);
        s.SegmentTime = time;
        return s;
    }
    // Puts a level into slot `index`, with the game's default colours.
    Level& setLevel(int index, Level level) {
        level.levelId = index + 1;
        level.LoadTemplete(game().DefaultLevelTempletes.get());
        auto& slots = game().getLevelList();
        if (slots.size() <= static_cast<size_t>(index)) slots.resize(static_cast<size_t>(index) + 1);
        slots[static_cast<size_t>(index)] = std::make_shared<Level>(std::move(level));
        return *slots[static_cast<size_t>(index)];
    }

    std::vector<LetterController*> letters() { return game().AllLetters(); }
    LetterController* letterShowing(const std::string& value) {
        for (auto* l : letters())
            if (l->stone() && l->stone()->value == value) return l;
        return nullptr;
    }
    // Steps frames until the state is reached or the seconds have passed; true when reached.
    bool stepUntil(GameState state, float seconds = 30) {
        float until = platform::Time::time() + seconds;
        while (game().State() != state && platform::Time::time() < until)
            world.step();
        return game().State() == state;
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (auto& e : platform::AnalyticsClient::instance().events())
            for (auto& p : e.params)
                if (p.name == "action") out.push_back(std::get<std::string>(p.value));
        return out;
    }
    bool levelEndPopupOpen() {
        auto* popup = UIController::Instance->LevelEndPopup.get();
        return popup && popup->activeSelf();
    }

    testing_support::ProgressWorld world;
    GamePanelScene::Parts parts;
    // The start button runs through its steps quickly here.
    std::array<testing_support::ScopedValue<float>, 4> quickStartButton{{
        {GameplaySettings::ShuterButtonShowTime_1, kQuickStep},
        {GameplaySettings::ShuterButtonShowTime_2, kQuickStep},
        {GameplaySettings::ShuterButtonShowTime_3, kQuickStep},
        {GameplaySettings::ShuterButtonShowTime_4, kQuickStep},
    }};
};
