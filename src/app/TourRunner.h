#pragma once
#include <memory>
#include <string>

class GameContext;
class GameplayController;
class Monster;
class UIController;
namespace platform {
class Engine;
class SdlBackend;
} // namespace platform

// `--tour DIR`: drives the game through every screen and popup (splash, profiles, map, the grown-ups' gate,
// settings, the monster status, the mini-games and the tracing game, a level, its bonus puzzle, pause, the
// confirmation, the level end lost and won with its growth) and saves a picture of each into DIR
// ("splash.png", "map.png", ...). A button a child could press that lies outside the window is an error.
// Its chance is pinned, so that two tours of one build show the same pictures. Returns the exit code: 0,
// or 1 when a picture could not be written, a screen was not reached or a button lies outside.
class TourRunner {
public:
    TourRunner(platform::Engine& engine, GameContext& game, platform::SdlBackend& screen, std::string dir);
    int run();

private:
    void stepSeconds(float seconds);
    // Lets the screen settle, checks its buttons and saves it; false when something went wrong.
    bool shoot(const std::string& name);
    bool buttonsInside(const std::string& name);
    // The report's letters page, with tallies made up for the tour's profile.
    void reportLetters(UIController& flow);
    void miniGames(UIController& flow);
    void tracing(UIController& flow, const std::shared_ptr<Monster>& monster);
    // One file each: TourCountToTen.cpp, TourMemory.cpp, TourPetting.cpp.
    void countToTen(UIController& flow, const std::shared_ptr<Monster>& monster);
    void memory(UIController& flow, const std::shared_ptr<Monster>& monster);
    void petting(UIController& flow, const std::shared_ptr<Monster>& monster);
    // TourBonus.cpp
    void bonus(GameplayController& game, UIController& flow);
    void levelEnd(GameplayController& game, UIController& flow);
    void discover(GameplayController& game, UIController& flow);

    platform::Engine& mEngine;
    GameContext& mGame;
    platform::SdlBackend& mScreen;
    std::string mDir;
    bool mOk = true;
};
