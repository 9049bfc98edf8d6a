#pragma once
#include <string>

namespace platform {
class GameObject;
}

// The score bubble at "Gameplay/ScoreAnimation": a round face with the points, a burst of sparkles and
// the clip "AddScoreAnimation" (pop, burst at 0.6 s with "ShowBgEffect", fade, "EndAnimation" at 1.2 s).
// The segment's score label on the game panel is built the same way.
class ScoreBubbleTemplate {
public:
    static inline const std::string kPath = "Gameplay/ScoreAnimation";
    static constexpr float kBurstTime = 0.6f;
    static constexpr float kLength = 1.2f;
    static void registerAll();
    // Gives `root` the bubble's parts; the label starts hidden.
    static void build(platform::GameObject& root);
};
