#include "app/GameLog.h"
#include "app/GameOptions.h"
#include "app/TourRunner.h"
#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRunner.h"
#include "autoplay/MiniGameAutoplay.h"
#include "autoplay/MonkeyRunner.h"
#include "content/RTL.h"
#include "content/VoiceRecordings.h"
#include "content/XMLTool.h"
#include "game/GameContext.h"
#include "levelplay/GameplayController.h"
#include "parents/KioskGuard.h"
#include "platform/Component.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/GameObject.h"
#include "platform/InstanceLock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/ProcessSignals.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/WebRequest.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SndfileDecoder.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/OpenAlAudioDevice.h"
#include "platform/backends/sdl/SdlAudioCapture.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "progress/CurriculumMigration.h"
#include "progress/ProfileTransfer.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "scene/GameScene.h"
#include "scene/GameTemplates.h"
#include "scene/LoadingScene.h"
#include "scene/ScreenScenes.h"
#include "screens/UIController.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr float kStep = 1.0f / 60.0f;

// `--level N`: once the levels are read the game skips the splash and the map and plays that level.
class OpenLevel : public platform::Component {
public:
    explicit OpenLevel(int level) : mLevel(level) {}
    void Update() override {
        auto* game = GameplayController::Instance.get();
        auto* flow = UIController::Instance.get();
        // Words are joined only once the letter table is in, so nothing is shown before.
        if (!game || !flow || !game->levelsLoaded() || !RTL::letters) return;
        if (game->NumOfLevels == 0) {
            platform::Log::warning("--level: there is no level to play; the game stays on the splash");
            scene()->Destroy(gameObject());
            return;
        }
        // The game clamps an index past the last level to the last one.
        game->CurrentLevelIndex(mLevel);
        flow->ShowPanelWithoutTransitionEffect(flow->GamePanel.get());
        scene()->Destroy(gameObject());
    }

private:
    int mLevel;
};

// Builds the game on an engine; it opens on the splash.
platform::Ref<GameplayController> startGame(platform::Engine& engine, GameContext& game,
                                            const GameOptions& o) {
    platform::installSystems(engine);
    engine.events().traceClicks = o.traceInput;
    GamePanelScene::Parts parts = GameScene::build(engine.scene(), game);
    if (o.level >= 0) engine.scene().createObject("OpenLevel")->AddComponent<OpenLevel>(o.level);
    if (o.kiosk) engine.scene().createObject("KioskGuard")->AddComponent<KioskGuard>();
    return parts.game;
}

int runHeadless(const GameOptions& o) {
    // The game's context outlives the engine, and the scene in it.
    GameContext context;
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>());
    platform::Ref<GameplayController> game = startGame(engine, context, o);
    // The frames asked for are frames of play: the start-up load comes first, however long a level
    // server makes it take on the clock. The load has bounds of its own (a level server's fetches have
    // a budget); the guard only keeps a headless run from waiting for ever.
    const auto until =
        std::chrono::steady_clock::now() + XMLTool::loadTimeLimit(game ? game->NumOfLevels : 0);
    while (game && !game->levelsLoaded() && std::chrono::steady_clock::now() < until) {
        engine.step(kStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    long frames = o.frames > 0 ? o.frames : 60;
    for (long f = 0; f < frames; ++f)
        engine.step(kStep);
    platform::Log::info("Alifba ran " + std::to_string(frames) + " frames headless");
    return 0;
}

// A folder made for this run and removed with everything in it when the run ends.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        if (!mPath.empty()) std::filesystem::remove_all(mPath, ec);
    }
    // Its path, or empty when none could be made.
    std::string make(const std::string& prefix) {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
        if (!ec && mkdtemp(pattern.data())) mPath = pattern;
        return mPath;
    }

private:
    std::string mPath;
};

int runWithSdl(const GameOptions& o) {
    // A screenshot needs no display: the frames are drawn offscreen at a steady 60 a second. The tour
    // draws in the window when there is a display, else offscreen.
    auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    const bool offscreen =
        !o.screenshot.empty() || (!o.tour.empty() && unset("DISPLAY") && unset("WAYLAND_DISPLAY"));
    platform::SdlBackend::Options so;
    so.mode = offscreen ? platform::SdlBackend::Mode::Offscreen : platform::SdlBackend::Mode::Window;
    so.width = o.width;
    so.height = o.height;
    so.fitToDisplay = !o.windowGiven;
    so.kiosk = o.kiosk;
    so.icon = (platform::Resources::root() / "icons/alifba.svg").string();
    // The game opens on the splash.
    if (!offscreen && o.tour.empty())
        for (auto& [sprite, size] : ScreenScenes::splashPictures())
            so.firstPictures.push_back({sprite, size});
    // From the window's first frame on, a logout or Ctrl-C ends the game in order.
    if (!offscreen) platform::listenForTermination();
    auto backend = std::make_unique<platform::SdlBackend>(so);
    platform::SdlBackend* sdl = backend.get();
    if (!sdl->ok()) return 1;
    GameContext context;
    platform::Engine engine(std::move(backend));
    if (!offscreen && o.tour.empty()) {
        // The window shows its first frame before the sound card is opened and the game is built.
        LoadingScene::show(engine, context);
        platform::sdl::OpenAlAudioDevice::install(); // silent when there is no sound card
        // The microphone of the grown-ups' recordings page; opened only while a take is recorded. (The
        // tour has none, so that its pictures are the same on every machine.)
        platform::sdl::SdlAudioCapture::install();
        startGame(engine, context, o);
        context.sceneBuilt = true;
    } else {
        if (!offscreen) platform::sdl::OpenAlAudioDevice::install();
        if (!o.tour.empty()) {
            platform::installSystems(engine);
            return TourRunner(engine, context, *sdl, o.tour).run();
        }
        startGame(engine, context, o);
    }

    if (offscreen) {
        long frames = o.frames > 0 ? o.frames : 1;
        // Only the saved frame is drawn.
        sdl->setDrawing(false);
        for (long f = 0; f < frames; ++f) {
            if (f == frames - 1) sdl->setDrawing(true);
            engine.step(kStep);
        }
        return sdl->savePng(o.screenshot) ? 0 : 1;
    }
    long frame = 0;
    engine.run([&] { return o.frames < 0 || frame++ < o.frames; });
    if (platform::terminationRequested()) platform::Log::info("Asked to end by a signal: the game closes");
    return 0;
}

// --export-profile / --import-profile: the store of the data folder, and nothing of the game.
int transferProfile(const GameOptions& o) {
    auto& store = platform::KeyValueStore::instance();
    const bool exporting = o.exportProfile >= 0;
    // The data folder's recordings: carried when asked, and where an import's go.
    VoiceRecordings voices;
    const auto result = exporting ? ProfileTransfer::Export(store, o.exportProfile, o.exportFile,
                                                            o.exportVoices ? &voices : nullptr)
                                  : ProfileTransfer::Import(store, o.importProfile, o.importFile, &voices);
    // A refusal has been said on the terminal already, by the log line that also goes into the log file.
    if (result.ok) std::printf("alifba: %s\n", result.message.c_str());
    return result.ok ? 0 : 1;
}

// One line: what is wrong, and where to read what is right.
int refuse(const std::string& why) {
    std::fprintf(stderr, "alifba: %s (try alifba --help)\n", why.c_str());
    return 2;
}

// A level server address turns on what a developer build has: every level open, levels from the server.
void configureLevelServer(const GameOptions& o) {
    XMLTool::configureNetPath(o.netPath);
    if (XMLTool::NetPath.empty()) return;
    if (!platform::WebRequest::available()) {
        platform::Log::warning("A level server is asked for (" + XMLTool::NetPath +
                               "), but this build reads only its packaged levels");
        XMLTool::NetPath.clear();
        return;
    }
    UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS = true;
    UIController::DEBUG_USU_ONLINE_XMLS = true;
    platform::Log::info("Levels from the level server at " + XMLTool::NetPath);
}

} // namespace

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) makes a write past it fail, which the store and the log handle,
    // instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    GameOptions o;
    std::string error;
    if (!parseGameOptions(argc, argv, o, &error)) return refuse(error);
    if (o.help) {
        std::fputs(gameUsage(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("alifba %s\n", ALIFBA_VERSION);
        return 0;
    }
    auto autoplay = parseAutoplayOptions(argc, argv, &error);
    if (!autoplay && !error.empty()) return refuse(error);

    // The tour makes up a child and her letters: without --data-dir it plays in a folder of its own,
    // so that it neither reads nor touches a family's progress and always starts as a first launch.
    ScratchFolder tourFolder;
    if (!o.tour.empty() && o.dataDir.empty()) {
        o.dataDir = tourFolder.make("alifba-tour-");
        if (o.dataDir.empty())
            return refuse("the tour found no folder of its own to play in (give --data-dir)");
    }
    if (!o.dataDir.empty()) {
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(o.dataDir, ec);
        platform::setDataFolderOverride(ec ? o.dataDir : absolute.string());
    }
    // One copy per data folder; an export only reads the store, and an autoplay without a data folder
    // stores nothing, so those may run beside a game.
    std::optional<platform::InstanceLock> lock;
    if (o.exportProfile < 0 && (!autoplay || !o.dataDir.empty())) {
        lock.emplace(platform::dataFolder());
        if (lock->heldByAnother()) {
            const bool shown = lock->askHolderToShowItself();
            std::fprintf(stderr, "alifba: the game is already running on %s (process %ld)%s\n",
                         platform::dataFolder().c_str(), lock->holder(),
                         shown ? "; its window is brought to the front" : "");
            return 0;
        }
        if (lock->held()) platform::listenForShowRequests();
    }
    GameLog log(o.verbose);
    // An installed game reads the assets installed with it; the log says which folder it found.
    platform::Log::info("Assets from " + platform::Resources::root().string());
    UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS = o.debugOpenAllLevels;
    UIController::DEBUG_ADD_ALL_MONSTERS = o.debugAddAllMonsters;
    UIController::DEBUG_CLEAR_PLAYERPREFS = o.debugClearStore;
    // Sound files are read from here on: an import checks that the recordings it brings play.
    platform::installSndfile();
    if (o.exportProfile >= 0 || o.importProfile >= 0) return transferProfile(o);
    GameTemplates::registerAll();
    configureLevelServer(o);
    if (autoplay) {
        autoplay->storeProgress = !o.dataDir.empty();
        if (!autoplay->miniGame.empty()) return runMiniGameAutoplay(*autoplay, std::cout);
        if (autoplay->monkey) return MonkeyRunner::run(*autoplay, std::cout);
        return runAutoplay(*autoplay, std::cout);
    }
    // Progress stored by the game of the first curriculum counts in today's levels.
    // (-1: the keys of a start before any profile was chosen.)
    for (int profile = -1; profile < UsersController::kProfileCount; ++profile)
        curriculum_migration::run(platform::KeyValueStore::instance(), profile);
    // The grown-ups' pages speak the language chosen on them, else the desktop's.
    UserInfo::UseGrownUpsLanguage();
    return o.headless && o.tour.empty() ? runHeadless(o) : runWithSdl(o);
}
