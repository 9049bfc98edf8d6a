#pragma once
#include <string>

class IceBoosterGaugeController;
namespace platform {
class GameObject;
}

// The pieces the boosters bring to the play screen: the effects they leave on a letter and the freeze
// gauge.
class BoosterTemplates {
public:
    static inline const std::string kBurn = "Gameplay/Boosters/Effects/Burn";
    static inline const std::string kMagnet = "Gameplay/Boosters/Effects/Magnet";
    static inline const std::string kSlow = "Gameplay/Boosters/Effects/Slow";
    static inline const std::string kShowCallout = "Gameplay/Boosters/Effects/ShowCallout";
    static inline const std::string kShield = "Gameplay/Boosters/Effects/Shield";

    static void registerAll();
    // The gauge as a child of `parent`: an ice tube that shows while the countdown is frozen.
    static IceBoosterGaugeController* buildFreezeGauge(platform::GameObject& parent, float x, float y);
};
