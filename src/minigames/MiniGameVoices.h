#pragma once

// The voices every mini-game plays when it is won, chosen by the monster's mood before the game.
namespace mini_game_voices {

constexpr const char* kVictoryFromAngry = "Sounds/Voice/MiniGames/VictoryFromAngry";
constexpr const char* kVictoryFromBored = "Sounds/Voice/MiniGames/VictoryFromBored";
constexpr const char* kVictoryFromSad = "Sounds/Voice/MiniGames/VictoryFromSad";

} // namespace mini_game_voices
