#pragma once
#include "platform/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}
class UIController;

// The full screens of the game besides the game panel and the map, each built on the canvas with its
// buttons wired to the flow, each in a file of its own named after the screen (given with each): the splash,
// the profile choice, the parents' report, the monster selection, the new friend, the mini-games with their
// victory panel and the cover that hides a change of screen.
class ScreenScenes {
public:
    // The splash: title, play (shown once every level is read, a turning sun until then), profile
    // and the parents' report. (SplashPanelScene.cpp)
    static platform::GameObject* splash(platform::GameObject& canvas, UIController& flow);
    // The splash's largest pictures and their sizes on the canvas: the window rasterises them while it
    // opens, so the first frame does not wait for them. (SplashPanelScene.cpp)
    static std::vector<std::pair<std::string, platform::Vec2>> splashPictures();
    // Four big profile pictures, each with the level that child has reached. (ProfilePopupScene.cpp)
    static platform::GameObject* profiles(platform::GameObject& canvas);
    // The mini-games' screen: the carousel of the collection with the bubble of the monster in front,
    // the host of the games that are built, and the victory panel over it all. It uses the carousel
    // the monster selection built. (MiniGamePanelScene.cpp)
    static platform::GameObject* miniGames(platform::GameObject& canvas);
    // The playroom behind the mini-game screen's carousel (GameTemplates registers it).
    static void registerMiniGamesBackground();
    // The victory panel of a won mini-game, switched off, on the mini-games' screen.
    // (MiniGameEndPanelScene.cpp)
    static platform::GameObject* miniGameEnd(platform::GameObject& screen);
    // The parents' report: the bars of one profile at a time, stepping through the four.
    // (ParentsReportScene.cpp)
    static platform::GameObject* parentsReport(platform::GameObject& canvas);
    // The grown-ups' settings page beside the report: one line per setting of ParentsSettings.
    // (ParentsSettingsScene.cpp)
    static platform::GameObject* parentsSettings(platform::GameObject& canvas);
    // The family's own voice, from the settings: the clips page by page, recorded, heard, kept.
    static platform::GameObject* voiceRecordings(platform::GameObject& canvas);
    // The choice of the monster before a level: the carousel of the collection, its arrows and OK.
    // (MonsterSelectionScene.cpp)
    static platform::GameObject* monsterSelection(platform::GameObject& canvas);
    // The new friend a won level brought: the monster big on a sunny burst, confetti, and OK.
    // (DiscoverPanelScene.cpp)
    static platform::GameObject* discover(platform::GameObject& canvas);
    // The cover that hides a change of screen (MiniGamePanelScene.cpp).
    static platform::GameObject* transition(platform::GameObject& canvas);
};
