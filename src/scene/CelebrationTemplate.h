#pragma once
#include <string>

// The piece of confetti at "Gameplay/Particles/Celebration" that the celebrations of a won level and of
// a new friend throw out: a star or a paper strip in one of a few bright colours.
class CelebrationTemplate {
public:
    static inline const std::string kPath = "Gameplay/Particles/Celebration";
    static void registerAll();
};
