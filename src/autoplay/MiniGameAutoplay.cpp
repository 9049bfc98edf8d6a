/*
 * Plays one mini-game from start to finish, with frames stepped by an AutoplayRunner. The name
 * picks a table entry, whose monster is put into the collection and made the default before the
 * mini-game popup opens. A finger then taps the monster, and the entry's player takes over once
 * its game is the current one. Both act from the runner's beforeFrame hook, so they move only
 * while waitUntil steps frames. Each stage has a time limit, and a stage that fails logs its
 * reason and ends the run with an exit code.
 */
#include "autoplay/MiniGameAutoplay.h"

#include "autoplay/AutoplayRunner.h"
#include "autoplay/ChildHand.h"
#include "autoplay/MenuChild.h"
#include "autoplay/MiniGamePlayer.h"
#include "minigames/MiniGameController.h"
#include "minigames/UIMiniGame.h"
#include "monsters/Monster.h"
#include "monsters/MonsterBar.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "progress/UserInfo.h"
#include "screens/UIController.h"

#include <functional>
#include <optional>
#include <ostream>

namespace {

// Game seconds the whole game may take before the run gives up on it.
constexpr float kGameTimeLimit = 600;

const char* emotionName(MonsterEmotionTypes e) {
    switch (e) {
    case MonsterEmotionTypes::Happy:
        return "Happy";
    case MonsterEmotionTypes::Angry:
        return "Angry";
    case MonsterEmotionTypes::Bored:
        return "Bored";
    case MonsterEmotionTypes::Sad:
        return "Sad";
    case MonsterEmotionTypes::NONE:
        break;
    }
    // Reached for NONE and for a value that has no case above.
    return "NONE";
}

// Steps frames until `done` holds. It is asked before the first step, so a condition that already
// holds costs no frame. The limit is measured on the game's clock, not the wall clock.
bool waitUntil(AutoplayRunner& runner, float seconds, const std::function<bool()>& done) {
    const float start = platform::Time::time();
    while (!done()) {
        if (platform::Time::time() - start > seconds) return false;
        runner.stepFrame();
    }
    return true;
}

// The game's monster joins the collection grown and sad, and stands in front of the carousel.
std::shared_ptr<Monster> sadMonster(const char* asset) {
    auto* info = UserInfo::Instance.get();
    auto model = platform::Resources::load<Monster>(asset);
    if (!info || !model) return nullptr;
    // Added only when missing, so a friend from earlier progress is not added twice.
    if (!info->HasCollectedFriend(*model)) info->AddFriendToCollection(*model);
    // The collection's own object is what must be returned, not the loaded model: the caller
    // compares it by pointer with the monster on the screen.
    for (auto& m : info->CollectedFriends()) {
        if (m->MonsterType != model->MonsterType) continue;
        m->setIsReady(true);
        info->SetMonsterLevelFaled(*m, 10);
        // The emotion is refreshed last, after the readiness and level it is to reflect have been
        // set.
        m->updateEmotionType();
        return m;
    }
    return nullptr;
}

// The pointer leads into the static table, so it stays valid for the whole run; null when no entry
// has that name.
const MiniGamePlayerEntry* findPlayer(const std::string& name) {
    for (const MiniGamePlayerEntry& entry : miniGamePlayers())
        if (name == entry.name) return &entry;
    return nullptr;
}

std::string playerNames() {
    std::string names;
    for (const MiniGamePlayerEntry& entry : miniGamePlayers())
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

} // namespace

int runMiniGameAutoplay(const AutoplayOptions& options, std::ostream& out) {
    const MiniGamePlayerEntry* entry = findPlayer(options.miniGame);
    if (!entry) {
        platform::Log::error("Autoplay: no mini-game named '" + options.miniGame +
                             "' (there is: " + playerNames() + ")");
        return 2;
    }
    const std::string name = entry->name;
    // The run opens every level for itself; the game draws its letters as for this child, developer or not.
    const bool developer = UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS;
    AutoplayRunner runner(options);
    platform::Log::info("Autoplay seed: " + std::to_string(runner.seed()));
    if (!runner.prepare()) return 1;
    // Put back only after prepare(), so that a change made while the runner was set up does not
    // reach the game.
    UIController::DEBUG_OPEN_ALL_LEVELS_PLAYERPREFS = developer;
    UIController& flow = *UIController::Instance;
    auto monster = sadMonster(entry->monster);
    if (!monster) {
        platform::Log::error("Autoplay: the " + name + " monster cannot be collected");
        return 1;
    }
    if (auto* bar = MonsterBar::Instance.get()) bar->DefaultMonster = monster->MonsterType;
    flow.ShowPanel(flow.MiniGamePopup.get());

    std::unique_ptr<MiniGamePlayer> player = entry->make(runner.screen(), out);
    ChildHand finger(runner.screen());
    // The hook holds `finger` and `player` by reference and runs on every frame from here on, so
    // the player is also stepped before its game exists and has to wait for it by itself.
    runner.beforeFrame = [&](float dt) {
        finger.step(dt);
        player->step(dt);
    };
    // The monster in front, with its bubble: the child taps it.
    const auto inFront = [&] {
        UIMiniGame* screen = UIMiniGame::Instance.get();
        return screen && MenuChild::screenStill() && screen->currentMonster == monster;
    };
    if (!waitUntil(runner, AutoplayRunner::kScreenTimeLimit, inFront)) {
        platform::Log::error("Autoplay: the " + name +
                             " monster never came to the front of the mini-game screen");
        return 1;
    }
    runner.stepFrame();
    // The point is the middle of the canvas, whose coordinates run from minus half its size to
    // plus half. This only queues the gesture; the finger moves during the wait below.
    finger.tap([] { return std::optional<platform::Vec2>(platform::Vec2{0, 0}); });
    auto* host = MiniGameController::Instance.get();
    // Another game being current does not count: it must be the one the host keeps for this
    // entry's type.
    if (!waitUntil(runner, AutoplayRunner::kScreenTimeLimit, [&] {
            return host && host->CurrentGame() && host->CurrentGame() == host->game(entry->type);
        })) {
        platform::Log::error("Autoplay: a tap on the " + name + " monster did not start its game");
        return 1;
    }
    UIMiniGame* screen = UIMiniGame::Instance.get();
    // A stuck player ends the wait too, so a failed move does not use up the whole time limit.
    const auto ended = [&] {
        return player->stuck() || (screen && screen->PanelEndGame && screen->PanelEndGame->activeSelf());
    };
    // The wait also returns true for a stuck player, hence the second check. Past this block the
    // end panel was seen active, which is why the line below can print panel=1 as fixed text.
    if (!waitUntil(runner, kGameTimeLimit, ended) || player->stuck()) {
        platform::Log::error(player->stuck() ? "Autoplay: " + player->stuckReason()
                                             : "Autoplay: the " + name + " game did not end");
        return 1;
    }
    out << "victory monster=" << monster->name << player->summary()
        << " emotion=" << emotionName(monster->EmotionType()) << " panel=1\n"
        << std::flush;
    // The hook refers to locals that are destroyed before `runner`, since they were declared after
    // it.
    runner.beforeFrame = nullptr;
    return 0;
}
