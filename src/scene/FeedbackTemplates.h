#pragma once
#include <string>

// The praise picture at "Gameplay/Feedback" that pops up after a won segment, and one picture per praise
// clip at "Gameplay/Feedbacks/<clip name>": a sunburst badge that carries the word the child hears.
class FeedbackTemplates {
public:
    static inline const std::string kPath = "Gameplay/Feedback";
    static inline const std::string kPicturesFolder = "Gameplay/Feedbacks/";
    static void registerAll();
};
