#pragma once
#include "platform/Math.h"

#include <string>

namespace platform {
class GameObject;
}

// The screens' ambient pieces, built ready to hang on a screen: clouds, the swinging scenery holder,
// sparkles and the finger trail with its touch ripple. Positions and sizes are canvas units.
class AmbientPieces {
public:
    static constexpr const char* kCloudBig = "Sprites/Ambient/cloud_big";
    static constexpr const char* kCloudSmall = "Sprites/Ambient/cloud_small";
    static constexpr const char* kSparkle = "Sprites/Ambient/sparkle";
    static constexpr const char* kTrailDot = "Sprites/Ambient/trail_dot";
    static constexpr const char* kTouchRing = "Sprites/Ambient/touch_ring";
    // The template of one small burst of sparkles that removes itself.
    static constexpr const char* kSparkleBurst = "Ambient/SparkleBurst";
    static constexpr float kTrailSize = 56;
    static constexpr float kRingSize = 110;

    static void registerTemplates();

    // A cloud resting at `at` that slides in when the screen first opens.
    static platform::GameObject* cloud(platform::GameObject& parent, const std::string& name, bool big,
                                       platform::Vec2 at, float width);
    // An empty holder turned about `pivot` when it is shown; its children swing in with it.
    static platform::GameObject* swinging(platform::GameObject& parent, const std::string& name,
                                          platform::Vec2 pivot);
    // Sparkles twinkle now and then anywhere within this of their place.
    static constexpr float kSparkleSpread = 240;
    static platform::GameObject* sparkles(platform::GameObject& parent, const std::string& name,
                                          platform::Vec2 at);
    // The finger trail and the touch ripple, on a canvas layer of their own at `order`, under `parent`
    // (which must stand at the origin, unscaled).
    static platform::GameObject* fingerTrail(platform::GameObject& parent, int order);
};
