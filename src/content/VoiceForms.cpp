/*
 * Decides by a fixed list which clips address the child, and swaps the folder of those clips to
 * reach the girl's form.
 */
#include "content/VoiceForms.h"

#include <algorithm>
#include <string_view>

const std::array<const char*, 13>& VoiceForms::addressed() {
    // The size in the type must match the rows: a larger size leaves null pointers at the end,
    // which speaksToChild would compare as strings.
    static const std::array<const char*, 13> clips = {
        "Feedbacks/Positive/fantastic3",  "Feedbacks/Positive/good job", "Feedbacks/Positive/well done 2",
        "Feedbacks/Positive/well done 3", "Instructions/tumblewick",     "Instructions/AreYouSure",
        "Instructions/MonsterAngry",      "Instructions/MonsterBored",   "Instructions/MonsterSad",
        "Instructions/ChooseMonster",     "MiniGames/TitleMemoryGame",   "MiniGames/TitleMonsterPetting",
        "MiniGames/TitleLetterTracing"};
    return clips;
}

bool VoiceForms::speaksToChild(const std::string& path) {
    const std::string_view folder = kVoiceFolder;
    if (!path.starts_with(folder)) return false;
    const std::string_view clip = std::string_view(path).substr(folder.size());
    const auto& clips = addressed();
    // The whole name must match, so a path already under "Girl/" is not found and girlsForm cannot
    // add the folder twice.
    return std::any_of(clips.begin(), clips.end(), [&](const char* c) { return clip == c; });
}

std::string VoiceForms::girlsForm(const std::string& path) {
    if (!speaksToChild(path)) return {};
    return kGirlFolder + path.substr(std::string_view(kVoiceFolder).size());
}
