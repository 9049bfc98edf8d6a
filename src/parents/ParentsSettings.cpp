#include "parents/ParentsSettings.h"

#include "progress/UserInfo.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"

namespace {

UserInfo* info() {
    return UserInfo::Instance.get();
}

// A boy or a girl, for the voice's praise and prompts; each profile keeps its own.
SettingLine spokenForm(int profile) {
    SettingLine line;
    line.name = "Voice - Profile " + std::to_string(profile);
    // The profile's own picture, as the report and the choice of who plays show it.
    auto* users = UsersController::Instance.get();
    line.icon = users && size_t(profile) < users->ProfileSprites.size()
                    ? users->ProfileSprites[size_t(profile)]
                    : "Sprites/Profiles/profile_" + std::to_string(profile);
    line.choices = {{"Boy", "Sprites/UI/settings_boy", ""}, {"Girl", "Sprites/UI/settings_girl", ""}};
    line.chosen = [profile] { return info() && info()->GetSpokenForm(profile) == SpokenForm::Girl ? 1 : 0; };
    line.choose = [profile](int choice) {
        if (info()) info()->SetSpokenForm(profile, choice == 1 ? SpokenForm::Girl : SpokenForm::Boy);
    };
    return line;
}

// The digits on count to ten's stones, beside one of its stones; one choice for the whole device.
SettingLine digits() {
    SettingLine line;
    line.name = "Digits";
    line.icon = "Sprites/CountToTen/stone_3";
    line.choices = {{"Eastern", "Sprites/UI/report_letter_tile", "١٢٣"},
                    {"Western", "Sprites/UI/report_letter_tile", "123"}};
    line.chosen = [] { return !info() || info()->IsEasternArabicDigits() ? 0 : 1; };
    line.choose = [](int choice) {
        if (info()) info()->SetEasternArabicDigits(choice == 0);
    };
    return line;
}

// The language of the grown-ups' texts, each named in itself; one choice for the whole device. Until a
// grown-up chooses, the desktop's language is the one marked.
SettingLine language() {
    using grown_ups_language::Language;
    SettingLine line;
    line.name = "Language";
    line.icon = "Sprites/UI/button_language";
    line.choices = {{"English", "Sprites/UI/report_letter_tile", "English"},
                    {"Arabic", "Sprites/UI/report_letter_tile", "العربية"},
                    {"French", "Sprites/UI/report_letter_tile", "Français"}};
    line.chosen = [] { return int(UserInfo::GetGrownUpsLanguage().value_or(grown_ups_language::current())); };
    line.choose = [](int choice) {
        UserInfo::SetGrownUpsLanguage(Language(choice));
        UserInfo::UseGrownUpsLanguage();
    };
    return line;
}

// The family's own voice: a microphone, and the arrow to the page of recordings.
SettingLine recordings() {
    SettingLine line;
    line.name = "Recordings";
    line.icon = "Sprites/UI/button_voices";
    line.choices = {{"Open", "Sprites/UI/button_next", ""}};
    line.choose = [](int) {
        if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->VoiceRecordingsPanel.get());
    };
    return line;
}

} // namespace

std::vector<SettingLine> ParentsSettings::lines() {
    std::vector<SettingLine> out;
    for (int profile = 0; profile < UsersController::kProfileCount; ++profile)
        out.push_back(spokenForm(profile));
    out.push_back(digits());
    out.push_back(language());
    out.push_back(recordings());
    return out;
}
