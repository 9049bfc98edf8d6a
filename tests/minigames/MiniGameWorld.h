#pragma once
#include "selection/SelectionWorld.h"

#include "minigames/MiniGameController.h"
#include "minigames/TestMiniGame.h"
#include "minigames/UIMiniGame.h"
#include "platform/ui/Canvas.h"
#include "progress/UserInfo.h"
#include "scene/ScreenScenes.h"
#include "screens/UIController.h"
#include "services/AudioController.h"

#include <array>
#include <string>

// The mini-game screen as the game builds it, over a carousel of the first `monsters` monsters in type
// order (Magnet: count to ten, Fire: memory, Hypnosis: tracing, Ice: petting, ...). The games that are
// built are there (tracing, memory); a test may hand the host its own little games in their place.
class MiniGameWorld : public SelectionWorld {
public:
    explicit MiniGameWorld(int monsters) : SelectionWorld(monsters) {
        platform::Scene& s = world.scene();
        audio = s.createObject("Audio")->AddComponent<AudioController>();
        platform::GameObject* canvas = s.createObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        panel = ScreenScenes::miniGames(*canvas);
        host = MiniGameController::Instance.get();
        // The flow, without a cover, so screens change at once.
        map = s.createObject("MapPanel");
        map->SetActive(false);
        flow = s.createObject("UIController")->AddComponent<UIController>();
        flow->MapPanel = map;
        flow->MiniGamePopup = panel;
        world.step();
    }

    // A test game on its own object, switched off, as the host keeps every game.
    TestMiniGame* addGame(MiniGameController::GameType type) {
        platform::GameObject* o =
            world.scene().createObject("Game " + std::to_string(static_cast<int>(type)));
        o->SetActive(false);
        auto* game = o->AddComponent<TestMiniGame>();
        game->VictoryFromAngry = kAngry;
        game->VictoryFromBored = kBored;
        game->VictoryFromSad = kSad;
        host->setGame(type, game);
        return game;
    }
    void addAllGames() {
        using G = MiniGameController::GameType;
        for (G type : {G::CountTo10, G::MonsterPetting, G::LetterTracing, G::MemoryGame})
            games[static_cast<size_t>(type)] = addGame(type);
    }
    // Ready, and as unhappy as `failures` failed levels make it.
    void makeReady(int monsterType, int failures) {
        for (auto& m : world.userInfo->CollectedFriends())
            if (static_cast<int>(m->MonsterType) == monsterType) {
                m->setIsReady(true);
                world.userInfo->SetMonsterLevelFaled(*m, failures);
            }
    }
    void open() {
        flow->ShowPanel(panel);
        world.step(6);
    }
    platform::GameObject* endPanel() const { return screen()->PanelEndGame.get(); }
    UIMiniGame* screen() const { return UIMiniGame::Instance.get(); }

    // Three clips that are there, one per mood the thanks follow.
    static constexpr const char* kAngry = "Sounds/Voice/Instructions/MonsterAngry";
    static constexpr const char* kBored = "Sounds/Voice/Instructions/MonsterBored";
    static constexpr const char* kSad = "Sounds/Voice/Instructions/MonsterSad";

    AudioController* audio = nullptr;
    UIController* flow = nullptr;
    platform::GameObject* map = nullptr;
    platform::GameObject* panel = nullptr;
    MiniGameController* host = nullptr;
    std::array<TestMiniGame*, 5> games{};
};
