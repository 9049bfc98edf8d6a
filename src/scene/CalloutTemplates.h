#pragma once
#include <string>

// The monster's callout for a segment, at "Gameplay/MonsterCallout":
//   root                MonsterCalloutController
//     "Bubble"          the thought bubble: image (off until the bubble pops), its clip
//                       "ThoughtBubbleAnimation" and the button that speaks the request again
//       "Text"          the request
//       "Picture"       shown instead of the text when the request is given by sound alone
//     "ShowPartical", "HidePartical"   sparkles as the bubble shows and hides
class CalloutTemplates {
public:
    static inline const std::string kMonsterCallout = "Gameplay/MonsterCallout";
    // Where the bubble sits relative to the monster's panel: up and to the right of its head.
    static constexpr float kBubbleX = 160, kBubbleY = 290;
    static void registerAll();
};
