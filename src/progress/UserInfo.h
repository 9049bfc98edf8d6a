#pragma once
#include "content/GrownUpsLanguage.h"
#include "content/MonsterEmotionTypes.h"
#include "content/MonsterType.h"
#include "content/VoiceForms.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Monster;

// The one place that knows the stored keys. Progress is kept per child profile by putting the profile id
// into every key: "U_" + profile + "_" + name (+ "_" + level index or monster type).
class UserInfo : public platform::Component {
public:
    enum class Keys : int32_t {
        LevelScore = 0,
        LevelStars = 1,
        LevelCount = 2,
        LetterGroup = 3,
        MonsterLevelFaled = 4,
        MonsterLastUsed = 5,
        MonsterEmotionType = 6,
        LevelOpenIndex = 7,
        Monster = 8,
        MonsterReady = 9,
        MonsterGage = 10,
        MonsterGageValue = 11,
        LastPlayingLevel = 12,
        LastMonsterIndex = 13,
        LastPettingZoneTutorial = 14,
        // 1 once the child has traced a letter's own (isolated) shape; suffix: the letter's code point.
        LetterTraced = 15,
        // The curriculum the profile's level keys count in; written with every level key.
        Curriculum = 16,
        // How the voice speaks to the child: 0 a boy (as it always did), 1 a girl.
        SpokenForm = 17,
    };

    static inline platform::Ref<UserInfo> Instance;

    // The monsters every profile owns from the start; set by the scene.
    std::vector<std::shared_ptr<Monster>> StartMonsters;
    // The device-wide switches are read once and then served from here.
    bool isInited = false;
    bool isMusic = true;
    bool isSound = true;
    // -1: not read yet.
    int lastProfileId = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static std::string getPrefsKey(Keys key, int profileId);
    static std::string getPrefsKey(Keys key);
    static std::string getPrefsKey(Keys key, const std::string& val);

    // Device-wide: the music and sound switches and the profile chosen last.
    bool IsMusicEnable();
    bool IsSoundEnable();
    void SetMusic(bool enable);
    void SetSound(bool enable);
    int GetLastProfileId();
    void SetLastProfileId(int profileId);
    // Device-wide too: the digits count to ten shows, Eastern Arabic (١ ٢ ٣, the default) or Western
    // (1 2 3). A family counts one way whichever child plays, and so does a classroom.
    bool IsEasternArabicDigits();
    void SetEasternArabicDigits(bool eastern);
    // Device-wide: the language a grown-up chose for their own texts on the settings page; none to
    // follow the desktop's. A value no language has is logged and read as none.
    static std::optional<grown_ups_language::Language> GetGrownUpsLanguage();
    static void SetGrownUpsLanguage(grown_ups_language::Language language);
    // Puts in force the language chosen, else the desktop's.
    static void UseGrownUpsLanguage();

    // How the voice speaks to a profile's child (the playing one for a negative id): a boy unless a
    // grown-up chose a girl.
    SpokenForm GetSpokenForm(int profileId = -1);
    void SetSpokenForm(int profileId, SpokenForm form);

    // Levels, for the current profile.
    void SetLevelStarsIfNewRecord(int levelIndex, int stars);
    int GetLevelStars(int levelIndex);
    void SetLastPlayingLevel(int levelId);
    int GetLastPlayingLevel();
    void SetLastLetterGroup(int letterGroup);
    int GetLastLetterGroup();
    void SetHighestOpenLevel(int levelIndex);
    int GetHighestOpenLevel();
    int GetHighestOpenLevel(int profileId);
    void SetLastMonsterIndex(int monsterIndex);
    int GetLastMonsterIndex();
    void SetLastPettingZoneTutorial(int monsterIndex);
    int GetLastPettingZoneTutorial();
    // The tracing game: a letter traced in its own shape opens its joined forms.
    void SetLetterTraced(const std::string& letter);
    bool IsLetterTraced(const std::string& letter);

    // Monster progress, for the current profile, keyed by the monster's type.
    int SetMonsterLevelFaled(const Monster& monster);
    void SetMonsterLevelFaled(const Monster& monster, int num);
    int GetMonsterLevelFaled(const Monster& monster);
    int SetMonsterLastUsed(const Monster& monster);
    int GetMonsterLastUsed(const Monster& monster);
    MonsterEmotionTypes getEmotionType(const Monster& monster);
    void SetEmotionType(const Monster& monster, MonsterEmotionTypes emotionType);
    void SetMonsterStatus(Monster& monster);
    bool GetMonsterStatus(const Monster& monster);
    int GetMonsterGage(const Monster& monster);
    void SetMonsterGage(Monster& monster);
    float GetMonsterGageValue(const Monster& monster);
    void SetMonsterGageValue(Monster& monster);

    // The collection.
    bool HasCollectedFriend(const Monster& monster);
    void AddFriendToCollection(const Monster& monster);
    std::vector<std::shared_ptr<Monster>> CollectedFriends();
    int CollectionLength() { return static_cast<int>(CollectedFriends().size()); }
    void AddFirstFriendsToCollection();

    // Every write is committed when it returns; this also folds the journal into the store's file.
    void Save();

    // Ticks (100 ns since 0001-01-01) of the start of today's local date, as last-use dates are kept.
    static int64_t todayTicks();
    static constexpr int64_t kTicksPerDay = 864000000000LL;

private:
    // Level keys count in today's curriculum from the first one written.
    void markCurriculum();

private:
    static std::string monsterKey(Keys key, const Monster& monster);
};
