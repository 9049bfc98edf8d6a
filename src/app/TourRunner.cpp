#include "app/TourRunner.h"

#include "content/RTL.h"
#include "content/XMLTool.h"
#include "game/GameContext.h"
#include "levelplay/GameplayController.h"
#include "map/LevelButtonController.h"
#include "minigames/LetterTracingGame.h"
#include "minigames/LetterTracingStone.h"
#include "minigames/MiniGameController.h"
#include "minigames/UIMiniGame.h"
#include "monsters/Monster.h"
#include "monsters/MonsterBar.h"
#include "parents/ParentsGate.h"
#include "parents/UIParentsReportPanel.h"
#include "parents/UIVoiceRecordingsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "progress/LetterTallies.h"
#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "scene/GameScene.h"
#include "screens/UIConfirmationPopup.h"
#include "screens/UIController.h"
#include "screens/UIDiscoverNewMonsterController.h"
#include "screens/UILevelEndController.h"
#include "screens/UIPanelSplash.h"
#include "screens/UIProfileSelectionButton.h"
#include "screens/UIProfileSelectionController.h"
#include "screens/UIStatusController.h"
#include "selection/UIMonsterSelection.h"
#include "tracing/TR_GameManager.h"
#include "tracing/TR_Path.h"
#include "tracing/TR_Shape.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <thread>

using platform::GameObject;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr uint64_t kSeed = 1;
// A screen change and a popup's pop-in are over within this.
constexpr float kSettleSeconds = 0.8f;

// The pressable buttons under `root`; pins scroll with the map and are left out.
void collectButtons(GameObject& root, std::vector<GameObject*>& out) {
    if (!root.activeInHierarchy() || root.GetComponent<LevelButtonController>()) return;
    if (auto* button = root.GetComponent<platform::Button>(); button && button->IsInteractable())
        out.push_back(&root);
    for (auto& child : root.children())
        collectButtons(*child, out);
}

} // namespace

TourRunner::TourRunner(platform::Engine& engine, GameContext& game, platform::SdlBackend& screen,
                       std::string dir)
    : mEngine(engine), mGame(game), mScreen(screen), mDir(std::move(dir)) {
    // The same pictures each time, however fast the machine reads the levels.
    mGame.loadAtAFixedPace();
}

void TourRunner::stepSeconds(float seconds) {
    for (float t = 0; t < seconds; t += kStep)
        mEngine.step(kStep);
}

bool TourRunner::buttonsInside(const std::string& name) {
    UIController& flow = *UIController::Instance;
    std::vector<GameObject*> buttons;
    if (GameObject* popup = flow.OpenPopup())
        collectButtons(*popup, buttons);
    else if (GameObject* panel = flow.CurrentPanel())
        collectButtons(*panel, buttons);
    const platform::Vec2 half = platform::Canvas::canvasSize() * 0.5f;
    bool inside = true;
    for (GameObject* b : buttons) {
        const platform::Vec2 at = b->transform.position().xy();
        const platform::Vec3 scale = b->transform.lossyScale();
        const platform::Vec2 size{b->transform.size.x * std::abs(scale.x),
                                  b->transform.size.y * std::abs(scale.y)};
        if (std::abs(at.x) + size.x / 2 > half.x + 0.5f || std::abs(at.y) + size.y / 2 > half.y + 0.5f) {
            platform::Log::error("Tour: on " + name + ", '" + b->name + "' lies outside the screen");
            inside = false;
        }
    }
    return inside;
}

bool TourRunner::shoot(const std::string& name) {
    // Only the frame that is saved is drawn: the tour runs at every window size, also in tests.
    stepSeconds(kSettleSeconds - kStep);
    mScreen.setDrawing(true);
    mEngine.step(kStep);
    mScreen.setDrawing(false);
    const bool inside = buttonsInside(name);
    const std::string path = (std::filesystem::path(mDir) / (name + ".png")).string();
    const bool saved = mScreen.savePng(path);
    if (!saved) platform::Log::error("Tour: could not write " + path);
    mOk = mOk && inside && saved;
    return inside && saved;
}

void TourRunner::reportLetters(UIController& flow) {
    // A child some way into the alphabet: sure of a few letters, learning others, and mixing up the
    // letters that differ only by their dots.
    auto& store = platform::KeyValueStore::instance();
    const int profile = UsersController::current();
    auto play = [&](const char* asked, const std::string& outcomes, const char* fed = "") {
        for (char c : outcomes)
            LetterTallies::record(store, profile, asked,
                                  {MonsterInputType::Letter, c == 'R', c == 'R' ? "" : fed, 2.5f});
    };
    for (const char* known : {"ا", "ب", "م", "ر", "ل", "د"})
        play(known, "RRRRR");
    play("ب", "W", "ت");
    play("ب", "RRRR");
    play("ت", "WRWRW", "ب");
    play("ث", "WRW", "ت");
    play("ن", "RWR", "ب");
    play("ي", "WWR", "ن");
    play("ج", "RRWR", "ح");
    if (auto* report = flow.ParentsReportPanel->GetComponent<UIParentsReportPanel>()) {
        report->OnChangeProfile();
        report->ShowLettersPage(true);
    }
    stepSeconds(0.5f);
    shoot("report-letters");
}

int TourRunner::run() {
    std::error_code ec;
    std::filesystem::create_directories(mDir, ec);
    mScreen.setDrawing(false);
    platform::Random::seed(kSeed);
    GamePanelScene::Parts parts = GameScene::build(mEngine.scene(), mGame);
    GameplayController& game = *parts.game;
    UIController& flow = *parts.flow;
    // The levels and the letter table are read first; a level server bounds its own fetches.
    const auto until = std::chrono::steady_clock::now() + XMLTool::loadTimeLimit(game.NumOfLevels);
    while ((!game.levelsLoaded() || !RTL::letters) && std::chrono::steady_clock::now() < until) {
        mEngine.step(kStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!game.levelsLoaded()) {
        platform::Log::error("Tour: the levels did not finish loading");
        return 1;
    }
    shoot("splash");

    flow.SplashPanel->GetComponent<UIPanelSplash>()->OnProfileClick();
    shoot("profiles");
    // The first child is chosen, as a tap on its picture does; the popup goes on to the map.
    if (auto* selection = UIProfileSelectionController::Instance.get();
        selection && !selection->profiles.empty())
        if (auto* first = selection->profiles.front().get()) first->OnClick();
    if (flow.CurrentPanel() != flow.MapPanel.get()) flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f); // the locked pins on screen pop in one after another
    shoot("map");

    // The grown-ups' gate in front of the report, one digit tapped.
    if (ParentsGate* gate = ParentsGate::find()) {
        gate->Ask({});
        gate->Digit(gate->question().digit(0));
        shoot("gate");
        gate->Close();
    }
    // The report of the child just chosen; its bars fill one step a frame.
    flow.ShowPanel(flow.ParentsReportPanel.get());
    stepSeconds(1.2f);
    shoot("report");
    reportLetters(flow);
    // The grown-ups' settings, a girl among the four children.
    if (auto* info = UserInfo::Instance.get()) info->SetSpokenForm(1, SpokenForm::Girl);
    flow.ShowPanel(flow.ParentsSettingsPanel.get());
    shoot("parents-settings");
    // The family's own voice, on the page of the words, the duck chosen.
    if (GameObject* voices = flow.VoiceRecordingsPanel.get()) {
        flow.ShowPanel(voices);
        if (auto* page = voices->GetComponent<UIVoiceRecordingsPanel>()) {
            const auto& clips = page->clips;
            const auto duck =
                std::find_if(clips.begin(), clips.end(), [](const auto& c) { return c.name == "Words/بطة"; });
            if (duck != clips.end()) page->Choose(size_t(duck - clips.begin()));
        }
        shoot("voices");
    }
    flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f);

    flow.ShowPopup(flow.SettingsPopup.get());
    shoot("settings");
    flow.ClosePopup(flow.SettingsPopup.get());

    // The start monster, as unhappy as the popup is ever shown.
    if (auto* status = flow.MonsterStatusPopup->GetComponent<UIStatusController>()) {
        flow.ShowPopup(flow.MonsterStatusPopup.get());
        status->init(platform::Resources::load<Monster>(GameScene::kStartMonster));
        shoot("status");
        flow.ClosePopup(flow.MonsterStatusPopup.get());
    }

    miniGames(flow);

    // The first level starts with the choice of its monster; the child takes the one in front.
    flow.LevelButtonClick(0);
    stepSeconds(1); // its buttons pop in one after another
    shoot("selection");
    if (auto* selection = flow.MonsterSelectionPanel->GetComponent<UIMonsterSelection>()) selection->Done();
    if (flow.CurrentPanel() != flow.GamePanel.get()) stepSeconds(UIMonsterSelection::kGotoGameDelay);
    if (flow.CurrentPanel() != flow.GamePanel.get()) flow.GoToLevel(0, false);
    stepSeconds(2); // the stones come out
    shoot("level");
    flow.ShowPopup(flow.PausePopup.get());
    shoot("pause");
    flow.QuitLevelClick();
    shoot("confirmation");
    if (auto* confirmation = flow.ConfirmationPopup.get()) confirmation->Cancel();
    bonus(game, flow);
    levelEnd(game, flow);
    discover(game, flow);
    return mOk ? 0 : 1;
}

// The new friend level 5 brings, as its level end's map button leads there; OK goes on to the map.
void TourRunner::discover(GameplayController& game, UIController& flow) {
    GameObject* panel = flow.DiscoverNewFriendsPanel.get();
    auto* screen = panel ? panel->GetComponent<UIDiscoverNewMonsterController>() : nullptr;
    if (!screen) return;
    game.CurrentLevelIndex(4);
    screen->SetNextPanelToShow(flow.MapPanel.get(), 5);
    flow.ShowPanel(panel);
    stepSeconds(1.5f); // the confetti is out
    shoot("discover");
    screen->OkClick();
    stepSeconds(1);
}

// The mini-game screen with its carousel; the start monster, still growing, tapped: it asks for a
// letter stone and its gauge is up; the same monster grown and missing the child, as if its game were
// still to come (the gift shakes under a tap); and the victory panel, shown by the host at once for a
// game that is not there.
void TourRunner::miniGames(UIController& flow) {
    flow.ShowPanel(flow.MiniGamePopup.get());
    shoot("minigames");
    UIMiniGame* screen = UIMiniGame::Instance.get();
    auto monster = screen ? screen->currentMonster : nullptr;
    if (!monster) {
        platform::Log::error("Tour: the mini-game screen shows no monster");
        mOk = false;
        return;
    }
    if (!monster->IsReady()) {
        screen->Done();
        stepSeconds(UIMiniGame::kGrowHop + 0.4f); // the hop is over and the mouth is open for a stone
        if (screen->showsGrowing()) {
            shoot("minigame-grow");
        } else {
            platform::Log::error("Tour: the growing monster shows nothing when tapped");
            mOk = false;
        }
    }
    const bool wasReady = monster->IsReady();
    monster->setIsReady(true);
    // Its game is taken from the host for these two pictures, as if it were still to come.
    auto* host = MiniGameController::Instance.get();
    BaseMiniGame* built = host ? host->game(monster->MiniGame) : nullptr;
    if (host) host->setGame(monster->MiniGame, nullptr);
    screen->onMonsterLocated(monster);
    screen->Done();
    shoot("minigame-coming");
    if (auto* bar = MonsterBar::Instance.get()) bar->Select();
    stepSeconds(1);
    if (host) host->StartRandomGame(monster);
    stepSeconds(2.5f); // the monster glides to the middle as the iris closes onto it
    shoot("minigame-victory");
    if (host) host->setGame(monster->MiniGame, built);
    flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f);
    tracing(flow, monster);
    countToTen(flow, monster);
    memory(flow, monster);
    petting(flow, monster);
    monster->setIsReady(wasReady);
}

// The tracing game with the same monster, for this once a tracing monster: the first letter in the
// middle, its first stroke half traced in the pencil's colour while the demonstration hand shows it.
void TourRunner::tracing(UIController& flow, const std::shared_ptr<Monster>& monster) {
    const auto game = monster->MiniGame;
    monster->MiniGame = MiniGameController::GameType::LetterTracing;
    flow.ShowPanel(flow.MiniGamePopup.get());
    stepSeconds(1.5f);
    if (UIMiniGame* screen = UIMiniGame::Instance.get()) {
        screen->onMonsterLocated(monster);
        screen->Done();
    }
    stepSeconds(UIMiniGame::kGotoMiniGameDelay + LetterTracingGame::kTitleSeconds +
                LetterTracingGame::kFirstStoneDelay + LetterTracingStone::kOpenSeconds + 0.2f);
    auto* tracingGame = LetterTracingGame::Instance.get();
    TR_GameManager* manager = tracingGame ? tracingGame->GameManager.get() : nullptr;
    TR_Shape* shape = manager ? manager->shape.get() : nullptr;
    TR_Path* first = shape && !shape->paths.empty() ? shape->paths.front().get() : nullptr;
    if (platform::Image* fill = first ? first->fillImage() : nullptr) {
        fill->color = manager->currentPencilColor;
        fill->fillAmount = first->completeOffset * 0.5f;
        shoot("tracing");
    } else {
        platform::Log::error("Tour: the tracing game shows no letter");
        mOk = false;
    }
    monster->MiniGame = game;
    flow.ShowPanel(flow.MapPanel.get());
    stepSeconds(1.5f);
}

// The level end, lost and then won by a monster one good level short of its next stage: the gauge
// filling, the flash it grows behind, and the grown monster.
void TourRunner::levelEnd(GameplayController& game, UIController& flow) {
    flow.ShowPopup(flow.LevelEndPopup.get());
    stepSeconds(1); // its buttons pop in one after another
    shoot("levelend-lost");
    flow.ClosePopup(flow.LevelEndPopup.get());
    auto* end = flow.LevelEndPopup->GetComponent<UILevelEndController>();
    auto monster = game.CurrentMonster();
    if (!end || !monster) return;
    monster->setGage(0);
    monster->setGageValue(70);
    flow.GoToLevel(0, false);
    stepSeconds(1);
    // Every segment won, as a child would.
    for (int segment = 0;
         game.CurrentLevel() && segment < static_cast<int>(game.CurrentLevel()->Segments.size()); ++segment) {
        game.LoadSegment(segment);
        game.IncreaseLevelScore(monster->currentGageCost() / 5, false);
        game.CheckIfSegmentWin(nullptr);
    }
    const auto until = [this](const std::function<bool()>& done) {
        for (float t = 0; t < 20 && !done(); t += kStep)
            mEngine.step(kStep);
    };
    const auto taken = [end](UILevelEndController::status step) {
        const auto& steps = end->stepsTaken();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };
    until([&flow] { return flow.LevelEndPopup->activeSelf(); });
    stepSeconds(0.4f);
    shoot("levelend-won");
    until([&] { return taken(UILevelEndController::status::ReaplaceMonster); });
    shoot("levelend-flash");
    until([end] { return end->sequenceDone(); });
    shoot("levelend-grown");
}
