#pragma once

// What the game's scene gives level play of its content: the pacing of the stones and the effect clips.
namespace level_play_content {

// Seconds between two stones as the monster shows them one after another.
constexpr float kShowupBetweenLetterDelay = 0.3f;

constexpr const char* kSoundTimeup = "Sounds/Effects/Timeup";
constexpr const char* kSoundMargeLetters = "Sounds/Effects/MargeLetters";
constexpr const char* kSoundCancelDrag = "Sounds/Effects/CancelDrag";
constexpr const char* kSoundSpitsMeal = "Sounds/Effects/SpitsMeal";
constexpr const char* kSoundScoreCount = "Sounds/Effects/ScoreCount";

} // namespace level_play_content
