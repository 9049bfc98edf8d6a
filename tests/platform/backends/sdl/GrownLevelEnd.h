#pragma once
// The whole game drawn offscreen at a window size, played into level 0 by the first child with the
// monster she is offered, and that level won by a monster one good level short of its next stage: the
// level end then fills the gauge, flashes and grows the monster. Shared by the level end's tests and
// its benchmark.
#include "content/RTL.h"
#include "content/XMLTool.h"
#include "game/GameContext.h"
#include "levelplay/GameplayController.h"
#include "monsters/Monster.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "scene/GameTemplates.h"
#include "screens/UIController.h"
#include "screens/UILevelEndController.h"
#include "screens/UIPanelSplash.h"
#include "screens/UIProfileSelectionButton.h"
#include "screens/UIProfileSelectionController.h"
#include "selection/UIMonsterSelection.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void*);
#endif

namespace testing_support {

// The most memory the process held since the last reset, in MB. Under the address sanitizer the bytes
// allocated and not yet freed, counted as they come and go (the memory it holds back from freed blocks
// would swamp what the game does); otherwise what the kernel counts resident.
class MemoryPeak {
public:
    // False where it cannot be told.
    static bool start() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool hooked = __sanitizer_install_malloc_and_free_hooks(allocated, freed) != 0;
        reset();
        return hooked;
#else
        return reset() && megabytes() > 0;
#endif
    }
    static bool reset() {
#if defined(__SANITIZE_ADDRESS__)
        peak().store(live().load());
        return true;
#else
        std::ofstream refs("/proc/self/clear_refs");
        refs << "5";
        refs.flush();
        return bool(refs);
#endif
    }
    static double megabytes() {
#if defined(__SANITIZE_ADDRESS__)
        return double(peak().load()) / (1024.0 * 1024.0);
#else
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
        return 0;
#endif
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    // From the first start on: blocks made before may be freed after, so it is a difference, not a total.
    static std::atomic<long long>& live() {
        static std::atomic<long long> bytes{0};
        return bytes;
    }
    static std::atomic<long long>& peak() {
        static std::atomic<long long> bytes{0};
        return bytes;
    }
    static void allocated(const volatile void*, size_t size) {
        const long long now = live().fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
        for (long long was = peak().load(); now > was && !peak().compare_exchange_weak(was, now);) {
        }
    }
    static void freed(const volatile void* block) {
        live().fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)));
    }
#endif
};

class GrownLevelEnd {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    GrownLevelEnd(int width, int height)
        : mBackend(new platform::SdlBackend({platform::SdlBackend::Mode::Offscreen, width, height})),
          engine(std::unique_ptr<platform::Backend>(mBackend)) {
        platform::installSystems(engine);
        GameTemplates::registerAll();
        mParts = GameScene::build(engine.scene(), mGame);
    }

    platform::SdlBackend& sdl() { return *mBackend; }
    GameplayController& game() { return *mParts.game; }
    UIController& flow() { return *mParts.flow; }
    UILevelEndController* end() { return flow().LevelEndPopup->GetComponent<UILevelEndController>(); }

    // Reads the levels, picks the first child and plays level 0 until its stones are out. False when the
    // game could not get there.
    bool playLevel() {
        const auto until = std::chrono::steady_clock::now() + XMLTool::loadTimeLimit(game().NumOfLevels);
        while ((!game().levelsLoaded() || !RTL::letters) && std::chrono::steady_clock::now() < until) {
            engine.step(kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!game().levelsLoaded()) return false;
        flow().SplashPanel->GetComponent<UIPanelSplash>()->OnProfileClick();
        if (auto* selection = UIProfileSelectionController::Instance.get();
            selection && !selection->profiles.empty())
            if (auto* first = selection->profiles.front().get()) first->OnClick();
        flow().LevelButtonClick(0);
        steps(60);
        if (auto* selection = flow().MonsterSelectionPanel->GetComponent<UIMonsterSelection>())
            selection->Done();
        for (int frame = 0; frame < 120 && flow().CurrentPanel() != flow().GamePanel.get(); ++frame)
            engine.step(kStep);
        if (flow().CurrentPanel() != flow().GamePanel.get()) flow().GoToLevel(0, false);
        steps(120);
        return game().CurrentMonster() && flow().CurrentPanel() == flow().GamePanel.get();
    }

    // Every segment won, as a child would, by a monster whose gauge level is 70 % full: the level's
    // points complete it.
    void winGrowing() {
        auto monster = game().CurrentMonster();
        monster->setGage(0);
        monster->setGageValue(70);
        for (int segment = 0;
             game().CurrentLevel() && segment < static_cast<int>(game().CurrentLevel()->Segments.size());
             ++segment) {
            game().LoadSegment(segment);
            game().IncreaseLevelScore(monster->currentGageCost() / 5, false);
            game().CheckIfSegmentWin(nullptr);
        }
    }

    // The level end's next, retry and map buttons all take a press.
    bool buttonsTakeInput() {
        UILevelEndController* e = end();
        if (!e || !flow().LevelEndPopup->activeInHierarchy()) return false;
        for (platform::Button* b : {e->NextButton.get(), e->RetryButton.get(), e->MapButton.get()})
            if (!b || !b->IsInteractable()) return false;
        return true;
    }

    void steps(int frames) {
        for (int f = 0; f < frames; ++f)
            engine.step(kStep);
    }

private:
    GameContext mGame;              // made before the engine, gone after it
    platform::SdlBackend* mBackend; // owned by the engine

public:
    platform::Engine engine;

private:
    GamePanelScene::Parts mParts;
};

} // namespace testing_support
