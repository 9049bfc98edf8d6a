/*
 * Keeps progress and settings in the shared key-value store, one small fact per key. Facts about a
 * child go through getPrefsKey, which builds the profile into the key; device-wide settings use
 * fixed keys without a profile. The object caches just the two sound switches and the last profile
 * id. The other getters ask the store on every call, so a change of the current profile shows at
 * the next read. Awake fills the switch cache and publishes Instance; Start then gives the start
 * monsters to whichever profile is current, so StartMonsters has to be filled before it runs.
 */
#include "progress/UserInfo.h"

#include "content/DeveloperOptions.h"
#include "content/GameType.h"
#include "monsters/Monster.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "progress/CurriculumMigration.h"
#include "progress/UsersController.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace {
using platform::KeyValueStore;

// Indexed by the numeric value of UserInfo::Keys, so the order here must follow the enum:
// LetterGroup is 3 and finds "LastLetterGroup". Changing or moving a name changes the stored key,
// and values saved under the old one are no longer found.
constexpr std::array<std::string_view, 18> kKeyNames = {"LevelScore",
                                                        "LevelStars",
                                                        "LevelCount",
                                                        "LastLetterGroup",
                                                        "MonsterLevelFaled",
                                                        "MonsterLastUsed",
                                                        "MonsterEmotionType",
                                                        "LevelOpenIndex",
                                                        "Monster",
                                                        "MonsterReady",
                                                        "MonsterGage",
                                                        "MonsterGageValue",
                                                        "LastPlayingLevel",
                                                        "",
                                                        "LastPettingZoneTutorial",
                                                        "LetterTraced",
                                                        "Curriculum",
                                                        "SpokenForm"};

KeyValueStore& store() {
    return KeyValueStore::instance();
}

// These keys carry no "U_" and profile part, which is what makes them shared by all profiles on
// the device.
constexpr const char* kMusicKey = "MusicEnable";
constexpr const char* kSoundKey = "SoundEnable";
constexpr const char* kLastProfileKey = "LastProfileId";
constexpr const char* kDigitsKey = "EasternArabicDigits";
constexpr const char* kLanguageKey = "GrownUpsLanguage";

// A switch is on only for exactly 1; anything else stored reads as off.
bool readSwitch(const char* key) {
    // The default of 1 means a device with nothing stored starts with the switch on.
    return store().GetInt(key, 1) == 1;
}
} // namespace

void UserInfo::Awake() {
    Instance = this;
    isMusic = readSwitch(kMusicKey);
    isSound = readSwitch(kSoundKey);
    isInited = true;
}

void UserInfo::Start() {
    AddFirstFriendsToCollection();
}

// Instance is cleared just when it still points here; if another UserInfo has woken since, that
// one stays published.
void UserInfo::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

// Profile 2 with LevelStars gives "U_2_LevelStars". A negative id stands for the current profile,
// looked up at each call. The enum value indexes the name table unchecked, so a new key needs its
// name there too.
std::string UserInfo::getPrefsKey(Keys key, int profileId) {
    if (profileId < 0) profileId = UsersController::current();
    // LastMonsterIndex has no name: its key is the prefix alone.
    return "U_" + std::to_string(profileId) + "_" + std::string(kKeyNames[static_cast<size_t>(key)]);
}

std::string UserInfo::getPrefsKey(Keys key) {
    return getPrefsKey(key, -1);
}

// Works for the current profile only. With profile 2, LevelStars and "7" give "U_2_LevelStars_7";
// an empty val adds no trailing underscore.
std::string UserInfo::getPrefsKey(Keys key, const std::string& val) {
    std::string text = getPrefsKey(key);
    if (!val.empty()) text += "_" + val;
    return text;
}

// Before Awake the stored switch is read again on each call, since isInited stays false here;
// afterwards the cached value is served.
bool UserInfo::IsMusicEnable() {
    if (!isInited) isMusic = readSwitch(kMusicKey);
    return isMusic;
}

bool UserInfo::IsSoundEnable() {
    if (!isInited) isSound = readSwitch(kSoundKey);
    return isSound;
}

// The cache is set first: if the store cannot be written the switch still holds for this run.
void UserInfo::SetMusic(bool enable) {
    isMusic = enable;
    store().SetInt(kMusicKey, enable ? 1 : 0);
}

void UserInfo::SetSound(bool enable) {
    isSound = enable;
    store().SetInt(kSoundKey, enable ? 1 : 0);
}

// -1 means both "not read yet" and "nothing stored", so the store is asked again until there is an
// id to keep.
int UserInfo::GetLastProfileId() {
    if (lastProfileId == -1) lastProfileId = store().GetInt(kLastProfileKey, -1);
    return lastProfileId;
}

void UserInfo::SetLastProfileId(int profileId) {
    lastProfileId = profileId;
    store().SetInt(kLastProfileKey, profileId);
}

// An existing mark is left alone, so levels counted in another curriculum are not relabelled by a
// later write. The level setters call this before they write their own key.
void UserInfo::markCurriculum() {
    const std::string key = getPrefsKey(Keys::Curriculum);
    if (!store().HasKey(key)) store().SetInt(key, curriculum_migration::kCurriculum);
}

bool UserInfo::IsEasternArabicDigits() {
    // Only a stored 0 chooses the Western digits; anything else reads as the default.
    return store().GetInt(kDigitsKey, 1) != 0;
}

void UserInfo::SetEasternArabicDigits(bool eastern) {
    store().SetInt(kDigitsKey, eastern ? 1 : 0);
}

std::optional<grown_ups_language::Language> UserInfo::GetGrownUpsLanguage() {
    using grown_ups_language::Language;
    // Checked apart from the value, so that having made no choice returns quietly and just a
    // stored number outside the range is logged.
    if (!store().HasKey(kLanguageKey)) return std::nullopt;
    const int stored = store().GetInt(kLanguageKey, -1);
    // The range check comes before the cast and relies on English being the lowest and French the
    // highest value, with no gaps between them. A language added outside that range would be
    // refused here.
    if (stored >= int(Language::English) && stored <= int(Language::French)) return Language(stored);
    platform::Log::warning("The stored grown-ups' language " + std::to_string(stored) +
                           " is none the game has: the desktop's is used");
    return std::nullopt;
}

void UserInfo::SetGrownUpsLanguage(grown_ups_language::Language language) {
    store().SetInt(kLanguageKey, int(language));
}

void UserInfo::UseGrownUpsLanguage() {
    using namespace grown_ups_language;
    // The environment is examined even when a language was chosen, because value_or evaluates its
    // argument first; the result is then dropped.
    use(GetGrownUpsLanguage().value_or(fromEnvironment(std::getenv)), catalogueFolders());
}

// A negative id reaches getPrefsKey and means the current profile. Any stored value but 1, or
// none, reads as a boy.
SpokenForm UserInfo::GetSpokenForm(int profileId) {
    return store().GetInt(getPrefsKey(Keys::SpokenForm, profileId), 0) == 1 ? SpokenForm::Girl
                                                                            : SpokenForm::Boy;
}

void UserInfo::SetSpokenForm(int profileId, SpokenForm form) {
    store().SetInt(getPrefsKey(Keys::SpokenForm, profileId), form == SpokenForm::Girl ? 1 : 0);
}

// With 3 stars stored, a result of 2 writes 3 again; with 1 stored, it writes 2.
void UserInfo::SetLevelStarsIfNewRecord(int levelIndex, int stars) {
    markCurriculum();
    // Written every time, also when the record stands.
    store().SetInt(getPrefsKey(Keys::LevelStars, std::to_string(levelIndex)),
                   std::max(GetLevelStars(levelIndex), stars));
}

int UserInfo::GetLevelStars(int levelIndex) {
    return store().GetInt(getPrefsKey(Keys::LevelStars, std::to_string(levelIndex)), 0);
}

void UserInfo::SetLastPlayingLevel(int levelId) {
    markCurriculum();
    store().SetInt(getPrefsKey(Keys::LastPlayingLevel), levelId);
}

int UserInfo::GetLastPlayingLevel() {
    return store().GetInt(getPrefsKey(Keys::LastPlayingLevel), 0);
}

void UserInfo::SetLastLetterGroup(int letterGroup) {
    // An absent value counts as the first group.
    store().SetInt(getPrefsKey(Keys::LetterGroup), std::max(GetLastLetterGroup(), letterGroup));
}

int UserInfo::GetLastLetterGroup() {
    return store().GetInt(getPrefsKey(Keys::LetterGroup), 1);
}

// The highest open level only rises: with 5 stored, 3 leaves it at 5. The curriculum mark is set
// even then.
void UserInfo::SetHighestOpenLevel(int levelIndex) {
    markCurriculum();
    if (GetHighestOpenLevel() < levelIndex) store().SetInt(getPrefsKey(Keys::LevelOpenIndex), levelIndex);
}

int UserInfo::GetHighestOpenLevel() {
    return GetHighestOpenLevel(-1);
}

int UserInfo::GetHighestOpenLevel(int profileId) {
    return store().GetInt(getPrefsKey(Keys::LevelOpenIndex, profileId), 0);
}

void UserInfo::SetLastMonsterIndex(int monsterIndex) {
    store().SetInt(getPrefsKey(Keys::LastMonsterIndex), monsterIndex);
}

int UserInfo::GetLastMonsterIndex() {
    return store().GetInt(getPrefsKey(Keys::LastMonsterIndex), 0);
}

void UserInfo::SetLastPettingZoneTutorial(int monsterIndex) {
    store().SetInt(getPrefsKey(Keys::LastPettingZoneTutorial), monsterIndex);
}

int UserInfo::GetLastPettingZoneTutorial() {
    // -1: no petting lesson completed yet.
    return store().GetInt(getPrefsKey(Keys::LastPettingZoneTutorial), -1);
}

// A letter is kept by its first code point in decimal, as levels and monsters are by a number.
static std::string letterKey(const std::string& letter) {
    // Only the first code point counts: "ب" (U+0628) gives the suffix 1576, and any marks after it
    // are ignored.
    const std::u32string text = platform::text::toUtf32(letter);
    return UserInfo::getPrefsKey(UserInfo::Keys::LetterTraced,
                                 text.empty() ? std::string() : std::to_string(text[0]));
}

void UserInfo::SetLetterTraced(const std::string& letter) {
    if (!letter.empty()) store().SetInt(letterKey(letter), 1);
}

bool UserInfo::IsLetterTraced(const std::string& letter) {
    return !letter.empty() && store().GetInt(letterKey(letter), 0) == 1;
}

// The suffix is the type's number, so monsters of one type share their stored facts within a
// profile.
std::string UserInfo::monsterKey(Keys key, const Monster& monster) {
    return getPrefsKey(key, std::to_string(static_cast<int32_t>(monster.MonsterType)));
}

// Returns the stored count plus one. For a monster without a mini-game the setter stores nothing,
// so the returned count is not kept.
int UserInfo::SetMonsterLevelFaled(const Monster& monster) {
    const int count = GetMonsterLevelFaled(monster) + 1;
    SetMonsterLevelFaled(monster, count);
    return count;
}

void UserInfo::SetMonsterLevelFaled(const Monster& monster, int num) {
    // A monster without a mini-game can never be cheered up, so its failures are not kept.
    if (monster.MiniGame == GameType::None) return;
    store().SetInt(monsterKey(Keys::MonsterLevelFaled, monster), num);
}

int UserInfo::GetMonsterLevelFaled(const Monster& monster) {
    return store().GetInt(monsterKey(Keys::MonsterLevelFaled, monster), 0);
}

// Stored as decimal text because ticks are far beyond 32 bits. The result is read back from the
// store, and is 0 days once today's date is in.
int UserInfo::SetMonsterLastUsed(const Monster& monster) {
    store().SetString(monsterKey(Keys::MonsterLastUsed, monster), std::to_string(todayTicks()));
    return GetMonsterLastUsed(monster);
}

// Whole days since the last use: stored on a Monday and read that Thursday gives 3. A missing,
// malformed or partly numeric text gives 0, the same as used today. If the device's date was set
// back, the result is negative.
int UserInfo::GetMonsterLastUsed(const Monster& monster) {
    const std::string text = store().GetString(monsterKey(Keys::MonsterLastUsed, monster), "");
    int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return 0;
    return static_cast<int>((todayTicks() - ticks) / kTicksPerDay);
}

MonsterEmotionTypes UserInfo::getEmotionType(const Monster& monster) {
    return static_cast<MonsterEmotionTypes>(store().GetInt(monsterKey(Keys::MonsterEmotionType, monster), 0));
}

// NONE is not written, so the emotion stored earlier stays.
void UserInfo::SetEmotionType(const Monster& monster, MonsterEmotionTypes emotionType) {
    if (emotionType == MonsterEmotionTypes::NONE) return;
    store().SetInt(monsterKey(Keys::MonsterEmotionType, monster), static_cast<int32_t>(emotionType));
}

void UserInfo::SetMonsterStatus(Monster& monster) {
    store().SetInt(monsterKey(Keys::MonsterReady, monster), monster.IsReady() ? 1 : 0);
}

bool UserInfo::GetMonsterStatus(const Monster& monster) {
    return store().GetInt(monsterKey(Keys::MonsterReady, monster), 0) == 1;
}

int UserInfo::GetMonsterGage(const Monster& monster) {
    return store().GetInt(monsterKey(Keys::MonsterGage, monster), 0);
}

// The integer gage and the float gage value live under separate keys, so keeping both takes both
// setters.
void UserInfo::SetMonsterGage(Monster& monster) {
    store().SetInt(monsterKey(Keys::MonsterGage, monster), monster.Gage());
}

float UserInfo::GetMonsterGageValue(const Monster& monster) {
    return store().GetFloat(monsterKey(Keys::MonsterGageValue, monster), 0.0f);
}

void UserInfo::SetMonsterGageValue(Monster& monster) {
    store().SetFloat(monsterKey(Keys::MonsterGageValue, monster), monster.GageValue());
}

// The stored name must equal the monster's. If another name is stored under the type, the monster
// counts as not collected and AddFriendToCollection overwrites it.
bool UserInfo::HasCollectedFriend(const Monster& monster) {
    return store().GetString(monsterKey(Keys::Monster, monster), "") == monster.name;
}

void UserInfo::AddFriendToCollection(const Monster& monster) {
    if (HasCollectedFriend(monster)) return;
    store().SetString(monsterKey(Keys::Monster, monster), monster.name);
}

// A type belongs to the collection when its key exists, whatever name is stored; type 0, NONE, is
// skipped. Types whose asset does not load are left out, so the list can be shorter than the
// stored keys.
std::vector<std::shared_ptr<Monster>> UserInfo::CollectedFriends() {
    std::vector<std::shared_ptr<Monster>> friends;
    for (int t = 1; t < kMonsterTypeCount; ++t) {
        const auto type = static_cast<MonsterType>(t);
        if (!store().HasKey(getPrefsKey(Keys::Monster, std::to_string(t)))) continue;
        auto monster = platform::Resources::load<Monster>("Gameplay/Monsters/" + monsterTypeName(type));
        if (!monster) continue;
        // The reset comes first so that it cannot wipe the stored values set next, and the emotion
        // is updated after them. These reads use the asset's own MonsterType, which must match t.
        monster->reset();
        monster->setIsReady(GetMonsterStatus(*monster));
        monster->setLastUse(GetMonsterLastUsed(*monster));
        monster->setLevelFaled(GetMonsterLevelFaled(*monster));
        monster->updateEmotionType();
        friends.push_back(std::move(monster));
    }
    return friends;
}

// Runs at every start. A friend already collected is not added again, but its ready flag is
// written as 0 each time.
void UserInfo::AddFirstFriendsToCollection() {
    // Developer option: every type counts as collected, NONE too (the collection skips that one).
    if (DeveloperOptions::DEBUG_ADD_ALL_MONSTERS)
        for (int t = 0; t < kMonsterTypeCount; ++t)
            store().SetString(getPrefsKey(Keys::Monster, std::to_string(t)),
                              monsterTypeName(static_cast<MonsterType>(t)));
    for (const auto& start : StartMonsters) {
        if (!start) continue;
        // A copy, so the shared asset keeps no stale readiness; it carries the asset's name.
        Monster copy = *start;
        copy.setIsReady(false);
        AddFriendToCollection(copy);
        SetMonsterStatus(copy);
    }
}

void UserInfo::Save() {
    store().Save();
}

// Based on the local calendar date alone, so two successive dates differ by exactly kTicksPerDay,
// even across a daylight saving change. 2024-01-01 is day 738885 after 0001-01-01, which gives
// 638396640000000000.
int64_t UserInfo::todayTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // std::tm counts years from 1900 and months from 0, while the calendar types expect the real
    // year and months from 1.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    const auto since0001 = sys_days{date} - sys_days{year{1} / January / 1};
    return static_cast<int64_t>(since0001.count()) * kTicksPerDay;
}
