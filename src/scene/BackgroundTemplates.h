#pragma once
#include <string>
#include <vector>

// The playground backgrounds: world sprites under "Gameplay/Background/", each with its "Launcher".
class BackgroundTemplates {
public:
    static const std::vector<std::string>& names();
    static void registerAll();
};
