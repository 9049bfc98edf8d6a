#pragma once
#include <string>

// The sad figures the monster status popup shows: each monster at its last growth stage with a sad face,
// drawn as pictures on the popup (the play figures live in the world, behind the screens).
class SadMonsterTemplates {
public:
    // "UI/SadMonster/<Name>" for Magnet, Ice, Hypnosis, Fire, Larva, Knight.
    static std::string path(const std::string& monster);
    static void registerAll();
};
