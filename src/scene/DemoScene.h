#pragma once

namespace platform {
class Scene;
}

// A small friendly scene the game shows until the real screens arrive: a background, a thought bubble
// with an Arabic word, letter stones in a grid, a countdown ring and bar, and a play button that makes
// the bubble jump, sparks fly and a pop sound ("Demo: play pressed" in the log).
class DemoScene {
public:
    static void build(platform::Scene& scene);
};
