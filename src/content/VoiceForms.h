#pragma once
#include <array>
#include <cstdint>
#include <string>

// Who the voice speaks to. Every prompt and praise that speaks to the child comes in two forms: the
// boy's at the clip's own path (the form the game always spoke in), and the girl's at the same path
// under "Sounds/Voice/Girl/" (أحسنتَ / أحسنتِ, تعالَ / تعالي). Each profile keeps its own form.
enum class SpokenForm : int32_t { Boy = 0, Girl = 1 };

class VoiceForms {
public:
    static constexpr const char* kVoiceFolder = "Sounds/Voice/";
    static constexpr const char* kGirlFolder = "Sounds/Voice/Girl/";

    // The clips that speak to the child, under "Sounds/Voice/", without extension: the rows the
    // pronunciation table marks "boy" (the content check holds the two together).
    static const std::array<const char*, 13>& addressed();
    // The clip at `path` speaks to the child.
    static bool speaksToChild(const std::string& path);
    // Where the girl's form of a clip that speaks to the child lies; empty for any other clip.
    static std::string girlsForm(const std::string& path);
};
