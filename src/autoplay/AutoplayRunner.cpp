#include "autoplay/AutoplayRunner.h"

#include "autoplay/MenuChild.h"
#include "autoplay/ScriptedChild.h"
#include "bonus/BonusPuzzle.h"
#include "content/Level.h"
#include "content/RTL.h"
#include "content/XMLTool.h"
#include "game/GameContext.h"
#include "levelplay/GameplayController.h"
#include "map/UIMapController.h"
#include "monsters/Monster.h"
#include "platform/AnalyticsClient.h"
#include "platform/Engine.h"
#include "platform/EngineSystems.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "scene/GameScene.h"
#include "scene/GameTemplates.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "screens/UILevelEndController.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>

struct AutoplayRunner::World {
    // The run's game: made before the engine, gone after it.
    GameContext game;
    std::unique_ptr<platform::Engine> engine;
    platform::HeadlessBackend* screen = nullptr;
    GamePanelScene::Parts parts;
    std::unique_ptr<ScriptedChild> child;
    std::unique_ptr<MenuChild> menu;
};

namespace {

UIController& flow() {
    return *UIController::Instance;
}

bool settledOn(platform::GameObject* panel) {
    return UIController::Instance && flow().CurrentPanel() == panel && MenuChild::screenStill();
}

bool popupOpen(platform::GameObject* popup) {
    return popup && UIController::Instance && flow().OpenPopup() == popup;
}

// The first object of that name anywhere under `parent`.
platform::GameObject* child(platform::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (auto& c : parent->children()) {
        if (c->name == name) return c.get();
        if (auto* found = child(c.get(), name)) return found;
    }
    return nullptr;
}

} // namespace

AutoplayRunner::AutoplayRunner(AutoplayOptions options)
    : mOptions(options), mWorld(std::make_unique<World>()) {
    // The same seed plays the same run, however fast the machine reads the levels.
    mWorld->game.loadAtAFixedPace();
    mSeed = options.seed ? *options.seed
                         : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The engine comes first: what is set below belongs to it and goes with it.
    auto backend = std::make_unique<platform::HeadlessBackend>();
    mWorld->screen = backend.get();
    mWorld->engine = std::make_unique<platform::Engine>(std::move(backend));
    platform::installSystems(*mWorld->engine);
    GameTemplates::registerAll();
    platform::Random::seed(mSeed);
    // A lost level does not lock the next one for the scripted child; the flag is the run's alone.
    mOpenAllLevelsBefore = UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS;
    UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS = true;
    // A demonstration leaves the children's progress and the analytics file as they were, unless it was
    // given a data folder of its own to store into.
    platform::KeyValueStore::setInstance(std::make_unique<platform::KeyValueStore>(
        options.storeProgress ? platform::KeyValueStore::defaultPath() : ":memory:"));
    platform::AnalyticsClient::setInstance(std::make_unique<platform::AnalyticsClient>(
        options.storeProgress ? platform::AnalyticsClient::defaultPath() : ""));
}

AutoplayRunner::~AutoplayRunner() {
    mWorld->child.reset();
    mWorld->menu.reset();
    mWorld->engine.reset();
    UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS = mOpenAllLevelsBefore;
}

GameplayController& AutoplayRunner::game() {
    return *mWorld->parts.game;
}

platform::HeadlessBackend& AutoplayRunner::screen() {
    return *mWorld->screen;
}

void AutoplayRunner::step() {
    if (beforeFrame) beforeFrame(kFrame);
    if (mWorld->child) mWorld->child->step(kFrame);
    if (mWorld->menu) mWorld->menu->step(kFrame);
    mWorld->engine->step(kFrame);
    ++mFrames;
}

bool AutoplayRunner::prepare() {
    mWorld->parts = GameScene::build(mWorld->engine->scene(), mWorld->game);
    GameplayController& g = game();
    // The game reads its levels and the letter table at start, as it does for a child; the letter
    // table is one document and done long before the levels. Levels from a level server take
    // wall-clock time however fast frames are stepped, so the bound is on the clock, and grows with the
    // levels there are.
    const auto until = std::chrono::steady_clock::now() + XMLTool::loadTimeLimit(g.NumOfLevels);
    while ((!g.levelsLoaded() || !RTL::letters) && std::chrono::steady_clock::now() < until)
        step();
    if (!g.levelsLoaded()) {
        platform::Log::error("Autoplay: the level documents did not finish loading");
        return false;
    }
    mWorld->child = std::make_unique<ScriptedChild>(g, *mWorld->screen, mOptions.mistakes);
    mWorld->menu = std::make_unique<MenuChild>(*mWorld->screen);
    UIController& f = flow();
    // Play; a device that never chose a profile asks for one first, and the child takes the first.
    if (!pressUntil([&f] { return f.SplashScreenStartButton.get(); },
                    [&f] { return popupOpen(f.SelectProfilePopup.get()) || settledOn(f.MapPanel.get()); },
                    "the splash's play button"))
        return false;
    if (settledOn(f.MapPanel.get())) return true;
    return pressUntil([&f] { return child(f.SelectProfilePopup.get(), "Button - Profile 0"); },
                      [&f] { return settledOn(f.MapPanel.get()); }, "the first profile");
}

bool AutoplayRunner::pressUntil(const std::function<platform::GameObject*()>& button,
                                const std::function<bool()>& done, const std::string& what) {
    const float start = platform::Time::time();
    while (!done()) {
        if (platform::Time::time() - start > kScreenTimeLimit) {
            platform::Log::error("Autoplay: tapping " + what + " led nowhere (" + whereNow() + ")");
            return false;
        }
        mWorld->menu->tap(button());
        step();
    }
    return true;
}

bool AutoplayRunner::levelShown(int index) {
    return settledOn(flow().GamePanel.get()) && !flow().OpenPopup() && game().CurrentLevelIndex() == index;
}

bool AutoplayRunner::backToMap() {
    UIController& f = flow();
    if (settledOn(f.MapPanel.get())) return true;
    // A monster the level won is met on the way.
    if (popupOpen(f.LevelEndPopup.get()))
        return pressUntil(
                   [&f] { return child(f.LevelEndPopup.get(), "Button - Map"); },
                   [&f] { return settledOn(f.MapPanel.get()) || settledOn(f.DiscoverNewFriendsPanel.get()); },
                   "the level end's map button") &&
               meetNewFriend([&f] { return settledOn(f.MapPanel.get()); });
    // From play: pause, the map, and yes.
    platform::GameObject* confirmation = f.ConfirmationPopup ? f.ConfirmationPopup->gameObject() : nullptr;
    return pressUntil([&f] { return child(f.GamePanel.get(), "Button - Pause"); },
                      [&f] { return popupOpen(f.PausePopup.get()); }, "the pause button") &&
           pressUntil([&f] { return child(f.PausePopup.get(), "Button - Map"); },
                      [confirmation] { return popupOpen(confirmation); }, "the pause's map button") &&
           pressUntil([confirmation] { return child(confirmation, "Button - Yes"); },
                      [&f] { return settledOn(f.MapPanel.get()); }, "yes");
}

bool AutoplayRunner::openLevel(int index) {
    UIController& f = flow();
    // Straight on from the level just ended.
    // A lost level has no next button; then the child goes by the map.
    platform::GameObject* next = child(f.LevelEndPopup.get(), "Button - Next");
    if (popupOpen(f.LevelEndPopup.get()) && game().CurrentLevelIndex() + 1 == index && next &&
        next->activeInHierarchy()) {
        // A monster the level won is met first; the next level then starts with the choice of monster.
        if (!pressUntil(
                [&f] { return child(f.LevelEndPopup.get(), "Button - Next"); },
                [this, &f, index] { return levelShown(index) || settledOn(f.DiscoverNewFriendsPanel.get()); },
                "the level end's next button") ||
            !meetNewFriend(
                [this, &f, index] { return levelShown(index) || settledOn(f.MonsterSelectionPanel.get()); }))
            return false;
        if (levelShown(index)) return true;
        return pressUntil([&f] { return child(f.MonsterSelectionPanel.get(), "Button - Ok"); },
                          [this, index] { return levelShown(index); }, "the monster selection's OK");
    }
    if (!backToMap()) return false;
    // The map may greet the child with a monster that misses them; the child sends it away.
    closeStatusPopup();
    platform::GameObject* pin =
        child(f.MapPanel.get(), std::string(UIMapController::kPinPrefix) + std::to_string(index));
    // The map scrolls the pin into view, as it does for the level played last.
    if (auto* map = f.MapPanel->GetComponent<UIMapController>()) map->SnapTo(pin);
    if (!pressUntil(
            [pin] { return pin; },
            [this, &f, index] { return settledOn(f.MonsterSelectionPanel.get()) || levelShown(index); },
            "the pin of level " + std::to_string(index + 1)))
        return false;
    if (levelShown(index)) return true;
    // The child takes the monster in front.
    return pressUntil([&f] { return child(f.MonsterSelectionPanel.get(), "Button - Ok"); },
                      [this, index] { return levelShown(index); }, "the monster selection's OK");
}

bool AutoplayRunner::meetNewFriend(const std::function<bool()>& done) {
    UIController& f = flow();
    if (!settledOn(f.DiscoverNewFriendsPanel.get())) return true;
    return pressUntil([&f] { return child(f.DiscoverNewFriendsPanel.get(), "Button - Ok"); }, done,
                      "the new friend's OK");
}

bool AutoplayRunner::startLevel(int index) {
    if (openLevel(index)) return true;
    // The monkey can leave the game anywhere (a popup over a popup, a screen the child never visits).
    UIController& f = flow();
    platform::Log::warning("Autoplay: the way to level index " + std::to_string(index) + " led nowhere (" +
                           whereNow() + "); opening it straight away");
    for (int i = 0; i < 4 && f.OpenPopup(); ++i)
        f.ClosePopup(f.OpenPopup());
    // Asked from its own screen, a level would not start again (a level's end left without its popup
    // stays ended): the way goes by the map.
    float start = platform::Time::time();
    if (f.CurrentPanel() == f.GamePanel.get()) {
        f.ShowPanel(f.MapPanel.get());
        while (!settledOn(f.MapPanel.get()) && platform::Time::time() - start < kScreenTimeLimit)
            step();
    }
    f.GoToLevel(index, false);
    start = platform::Time::time();
    while (!levelShown(index) && platform::Time::time() - start < kScreenTimeLimit)
        step();
    return levelShown(index);
}

std::string AutoplayRunner::whereNow() {
    UIController& f = flow();
    auto name = [](platform::GameObject* o) { return o ? o->name : std::string("none"); };
    const BonusPuzzle* puzzle = game().RunningBonusPuzzle();
    std::string bonus;
    if (puzzle) {
        bonus = puzzle->gameObject()->activeInHierarchy() ? ", bonus puzzle up" : ", bonus puzzle hidden";
        bonus +=
            puzzle->isStart ? " and open, " + std::to_string(puzzle->count) + " stones out" : " and shut";
    }
    return "on " + name(f.CurrentPanel()) + ", popup " + name(f.OpenPopup()) + ", level index " +
           std::to_string(game().CurrentLevelIndex()) + ", state " +
           std::to_string(static_cast<int>(game().State())) + (game().IsPause ? ", paused" : "") +
           (game().IsPausePopup() ? ", held by a popup" : "") + bonus +
           (f.MonsterStatusPopup && f.MonsterStatusPopup->activeSelf() ? ", the monster's status up" : "") +
           ", " + std::to_string(static_cast<int>(platform::Time::time())) + " s of game time";
}

bool AutoplayRunner::playing(int index) {
    return UIController::Instance && flow().CurrentPanel() == flow().GamePanel.get() &&
           game().CurrentLevelIndex() == index;
}

void AutoplayRunner::stepWithoutChild() {
    mWorld->engine->step(kFrame);
    ++mFrames;
}

// The last segment has ended: a level with stars plays its win animation, one without stays in
// EndSegment with nothing more to load. A bonus puzzle before the last segment also waits in EndSegment,
// with that segment already counted as the current one: play is held then, and the level is not over.
bool AutoplayRunner::levelOver() {
    GameplayController& g = game();
    if (g.State() == GameState::LevelWinAnimation) return true;
    return g.State() == GameState::EndSegment && g.SegmentToLoad < 0 && !g.HasNextSegment() && !g.IsPause;
}

AutoplayRunner::LevelResult AutoplayRunner::playLevel(int index) {
    GameplayController& g = game();
    LevelResult r;
    r.levelId = index + 1;
    Level* level = g.getLevel(index);
    if (!level) {
        r.outcome = LevelResult::Outcome::Skipped;
        return r;
    }
    if (!openLevel(index)) {
        r.outcome = LevelResult::Outcome::Abandoned;
        return r;
    }
    const int boostersBefore = mWorld->child ? mWorld->child->boostersTaken() : 0;
    mWorld->child->resetBonus();
    const float start = platform::Time::time();
    while (!levelOver()) {
        if (platform::Time::time() - start > mOptions.levelTimeLimit) {
            r.outcome = LevelResult::Outcome::Abandoned;
            platform::Log::warning("Autoplay: level " + std::to_string(r.levelId) + " abandoned after " +
                                   std::to_string(static_cast<int>(mOptions.levelTimeLimit)) +
                                   " s of game time in state " + std::to_string(static_cast<int>(g.State())));
            break;
        }
        step();
    }
    r.gameSeconds = platform::Time::time() - start;
    if (mWorld->child) r.boosters = mWorld->child->boostersTaken() - boostersBefore;
    // The level end comes up after the win animation; the child waits for it before going on.
    const float ended = platform::Time::time();
    while (r.outcome == LevelResult::Outcome::Played && !popupOpen(flow().LevelEndPopup.get()) &&
           platform::Time::time() - ended < kScreenTimeLimit)
        step();
    waitForLevelEnd();
    if (auto monster = g.CurrentMonster()) {
        r.monster = monster->name;
        r.ready = monster->IsReady();
        r.stage =
            r.ready || monster->Gage() >= monster->TotalGages() ? monster->TotalGages() : monster->Gage() + 1;
        r.gaugeCost = monster->currentGageCost();
        r.gauge = static_cast<int>(monster->GageValue() * static_cast<float>(r.gaugeCost) / 100);
    }
    r.stars = g.CurrentLevelStars();
    r.score = g.CurrentLevelScore();
    r.segmentsWon = g.SucsessSegment();
    r.segments = static_cast<int>(level->Segments.size());
    r.bonus = mWorld->child->bonusPoints();
    return r;
}

// The child watches the score flow into the monster and any growth, and sends away a status popup.
void AutoplayRunner::waitForLevelEnd() {
    UIController& f = flow();
    auto* end = f.LevelEndPopup ? f.LevelEndPopup->GetComponent<UILevelEndController>() : nullptr;
    if (!end || !popupOpen(f.LevelEndPopup.get())) return;
    const float start = platform::Time::time();
    while (!end->sequenceDone() && platform::Time::time() - start < kScreenTimeLimit)
        step();
    if (!end->sequenceDone()) platform::Log::error("Autoplay: the level end sequence did not finish");
    closeStatusPopup();
}

void AutoplayRunner::closeStatusPopup() {
    if (platform::GameObject* status = flow().MonsterStatusPopup.get(); status && status->activeSelf())
        pressUntil([status] { return child(status, "Button - Close"); },
                   [status] { return !status->activeSelf(); }, "the status popup's close button");
}

std::string AutoplayRunner::describe(const LevelResult& r) {
    const std::string head = "level=" + std::to_string(r.levelId);
    switch (r.outcome) {
    case LevelResult::Outcome::Skipped:
        return head + " skipped";
    case LevelResult::Outcome::Abandoned:
        return head + " abandoned";
    case LevelResult::Outcome::Played:
        break;
    }
    return head + " stars=" + std::to_string(r.stars) + " score=" + std::to_string(r.score) +
           " segments=" + std::to_string(r.segmentsWon) + "/" + std::to_string(r.segments) +
           " boosters=" + std::to_string(r.boosters) +
           " monster=" + (r.monster.empty() ? std::string("none") : r.monster) +
           " stage=" + std::to_string(r.stage) + " gauge=" + std::to_string(r.gauge) + "/" +
           std::to_string(r.gaugeCost) + " ready=" + (r.ready ? "1" : "0") +
           " bonus=" + std::to_string(r.bonus);
}

int runAutoplay(const AutoplayOptions& options, std::ostream& out) {
    AutoplayRunner runner(options);
    platform::Log::info("Autoplay seed: " + std::to_string(runner.seed()));
    if (!runner.prepare()) return 1;
    const int count = runner.game().NumOfLevels;
    if (count == 0) {
        platform::Log::error("Autoplay: the content has no levels to play");
        return 2;
    }
    if (options.firstLevel >= count) {
        platform::Log::error("Autoplay: --level " + std::to_string(options.firstLevel) +
                             " is past the last level (index " + std::to_string(count - 1) + ")");
        return 2;
    }
    const int last = static_cast<int>(std::min<int64_t>(int64_t{options.firstLevel} + options.levels, count));
    if (last - options.firstLevel < options.levels)
        platform::Log::warning("Autoplay: there are " + std::to_string(count) + " levels; playing indexes " +
                               std::to_string(options.firstLevel) + " to " + std::to_string(last - 1));
    int code = 0;
    for (int i = options.firstLevel; i < last; ++i) {
        const auto result = runner.playLevel(i);
        if (result.outcome == AutoplayRunner::LevelResult::Outcome::Abandoned) code = 1;
        out << AutoplayRunner::describe(result) << '\n' << std::flush;
    }
    return code;
}
