#pragma once

// The game's tunes under assets/Sounds/Music (tools/make_music.py). The loops are streamed from their
// files; the fanfares play once.
namespace music_tracks {
inline constexpr const char* kMenu = "Sounds/Music/Menu";
inline constexpr const char* kMap = "Sounds/Music/Map";
inline constexpr const char* kLevel1 = "Sounds/Music/Level1";
inline constexpr const char* kLevel2 = "Sounds/Music/Level2";
inline constexpr const char* kGameWin = "Sounds/Music/GameWinMusic";
inline constexpr const char* kBonusPuzzle = "Sounds/Music/BonusPuzzle";
inline constexpr const char* kWonFanfare = "Sounds/Music/GameWonFanfare";
inline constexpr const char* kLostFanfare = "Sounds/Music/GameLostFanfare";
} // namespace music_tracks
