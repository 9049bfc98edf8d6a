/*
 * Pins down how UserInfo maps a profile and a key to entries of the key-value store, and which
 * value it gives when an entry is absent, lower than before or out of range. Each test builds its
 * own ProgressWorld, whose store and keeper (userInfo) work on the same entries. Writing to the
 * store directly stands for progress saved earlier, and reading it directly checks the exact key
 * and stored form. The current profile, set through useProfile, decides which entries most calls
 * touch, so a test switches it before the calls it should affect.
 */
#include "progress/UserInfo.h"

#include "content/StoredFacts.h"
#include "minigames/MiniGameController.h"
#include "monsters/Monster.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "progress/ProfileTransfer.h"
#include "progress/UsersController.h"
#include "screens/UIController.h"
#include "support/ProgressWorld.h"

#include <gtest/gtest.h>

using testing_support::ProgressWorld;
using Keys = UserInfo::Keys;

namespace {
// The name is derived from the type, so the two agree. The default game makes the monster one
// whose failures are counted; a test that needs the opposite passes GameType::None.
Monster monsterOf(MonsterType type,
                  MiniGameController::GameType game = MiniGameController::GameType::CountTo10) {
    Monster m;
    m.name = monsterTypeName(type);
    m.MonsterType = type;
    m.MiniGame = game;
    return m;
}
} // namespace

TEST(UserInfo, KeysCarryTheProfileAndTheSuffix) {
    ProgressWorld world;
    // The expected strings are spelled out because progress already stored is found only under
    // exactly these keys. The pattern is U_, the profile, the key's own name and the suffix, so
    // LevelStars for profile 2 with suffix 4 gives U_2_LevelStars_4. An empty suffix adds no
    // closing underscore. The name can differ from the enumerator: LetterGroup is stored as
    // LastLetterGroup, and LastMonsterIndex has an empty name, which leaves U_2_.
    struct Case {
        Keys key;
        int profile;
        std::string suffix;
        std::string expected;
    } cases[] = {
        {Keys::LevelStars, 2, "4", "U_2_LevelStars_4"},
        {Keys::Monster, -1, "3", "U_-1_Monster_3"},
        {Keys::LastMonsterIndex, 2, "", "U_2_"},
        {Keys::LetterGroup, 0, "", "U_0_LastLetterGroup"},
        {Keys::MonsterGageValue, 3, "5", "U_3_MonsterGageValue_5"},
    };
    for (const auto& c : cases) {
        // With a text suffix the key takes its profile from the current one, so each case has to
        // switch first.
        ProgressWorld::useProfile(c.profile);
        EXPECT_EQ(UserInfo::getPrefsKey(c.key, c.suffix), c.expected);
    }
    // A negative profile means the current one.
    ProgressWorld::useProfile(1);
    // A number as second argument is a profile, not a suffix: 3 gives U_3_LevelOpenIndex although
    // profile 1 is current.
    EXPECT_EQ(UserInfo::getPrefsKey(Keys::LevelOpenIndex, -1), "U_1_LevelOpenIndex");
    EXPECT_EQ(UserInfo::getPrefsKey(Keys::LevelOpenIndex, 3), "U_3_LevelOpenIndex");
}

TEST(UserInfo, LastUseCountsWholeDaysFromTheStoredDate) {
    ProgressWorld world;
    Monster larva = monsterOf(MonsterType::Larva);
    // A monster never used reads 0 days, the same as one used today, so the number alone can't
    // tell the two apart.
    EXPECT_EQ(world.userInfo->GetMonsterLastUsed(larva), 0) << "never used";
    // The suffix is the number of the monster's type, 5 for Larva. The date is stored under it as
    // text holding a tick count.
    const std::string key = UserInfo::getPrefsKey(Keys::MonsterLastUsed, "5");
    world.store().SetString(key, std::to_string(UserInfo::todayTicks() - UserInfo::kTicksPerDay));
    EXPECT_EQ(world.userInfo->GetMonsterLastUsed(larva), 1);
    // Nine days' worth of ticks before today has to read as 9, which also shows that the stored
    // date is read afresh after the first answer.
    world.store().SetString(key, std::to_string(UserInfo::todayTicks() - 9 * UserInfo::kTicksPerDay));
    EXPECT_EQ(world.userInfo->GetMonsterLastUsed(larva), 9);
    // Setting stores today's date over the old one and returns the days since then, hence 0 and no
    // longer 9.
    EXPECT_EQ(world.userInfo->SetMonsterLastUsed(larva), 0);
    EXPECT_EQ(world.store().GetString(key), std::to_string(UserInfo::todayTicks()));
}

TEST(UserInfo, FailuresAreKeptOnlyForMonstersWithAMiniGame) {
    ProgressWorld world;
    Monster withGame = monsterOf(MonsterType::Fire);
    Monster without = monsterOf(MonsterType::Knight, MiniGameController::GameType::None);
    // The setter takes no count: it adds one to the stored number and returns the new total, 1 and
    // then 2.
    EXPECT_EQ(world.userInfo->SetMonsterLevelFaled(withGame), 1);
    EXPECT_EQ(world.userInfo->SetMonsterLevelFaled(withGame), 2);
    EXPECT_EQ(world.userInfo->GetMonsterLevelFaled(withGame), 2);
    for (int i = 0; i < 3; ++i)
        world.userInfo->SetMonsterLevelFaled(without);
    EXPECT_EQ(world.userInfo->GetMonsterLevelFaled(without), 0);
    // A count of 0 could also come from a stored zero, so the key itself is checked: for a monster
    // without a mini game nothing is written. Knight's type number is 6.
    EXPECT_FALSE(world.store().HasKey(UserInfo::getPrefsKey(Keys::MonsterLevelFaled, "6")));
}

TEST(UserInfo, EmotionNoneIsNeverWrittenAndAbsentReadsHappy) {
    ProgressWorld world;
    Monster ice = monsterOf(MonsterType::Ice);
    EXPECT_EQ(world.userInfo->getEmotionType(ice), MonsterEmotionTypes::Happy);
    world.userInfo->SetEmotionType(ice, MonsterEmotionTypes::Bored);
    // Setting NONE leaves the stored emotion alone, so Bored survives. Bored is set first because
    // it differs from the default, Happy, which would hide a reset.
    world.userInfo->SetEmotionType(ice, MonsterEmotionTypes::NONE);
    EXPECT_EQ(world.userInfo->getEmotionType(ice), MonsterEmotionTypes::Bored);
}

TEST(UserInfo, StartMonstersJoinTheCollectionNotReady) {
    ProgressWorld world;
    auto larva = platform::Resources::load<Monster>("Gameplay/Monsters/Larva");
    ASSERT_TRUE(larva);
    // The list has to be filled before the first step, as that is when the keeper goes through it.
    world.userInfo->StartMonsters = {larva};
    // A start monster that had grown up is made not ready again at every start.
    world.store().SetInt(UserInfo::getPrefsKey(Keys::MonsterReady, "5"), 1);
    world.step(); // the keeper's first frame adds the start monsters

    EXPECT_EQ(world.store().GetString(UserInfo::getPrefsKey(Keys::Monster, "5")), "Larva");
    // The default of -1 tells a written 0 from a missing entry.
    EXPECT_EQ(world.store().GetInt(UserInfo::getPrefsKey(Keys::MonsterReady, "5"), -1), 0);
    EXPECT_TRUE(world.userInfo->HasCollectedFriend(*larva));
    auto friends = world.userInfo->CollectedFriends();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0], larva) << "the collection hands out the shared asset";
    EXPECT_EQ(world.userInfo->CollectionLength(), 1);

    // Another profile starts with an empty collection.
    ProgressWorld::useProfile(2);
    // The collection is looked up for the current profile on each call, so the same keeper gives
    // an empty list once the profile changes.
    EXPECT_TRUE(world.userInfo->CollectedFriends().empty());
}

TEST(UserInfo, CollectionListsMonstersInTypeOrderAndSkipsNone) {
    ProgressWorld world;
    // The entries are written out of order, and their text is no monster's name: an entry counts
    // by the type number in its key, whatever text it holds.
    for (int t : {0, 6, 1, 3})
        world.store().SetString(UserInfo::getPrefsKey(Keys::Monster, std::to_string(t)), "x");
    std::vector<MonsterType> types;
    for (auto& m : world.userInfo->CollectedFriends())
        types.push_back(m->MonsterType);
    // From 0, 6, 1 and 3 come Magnet (1), Hypnosis (3) and Knight (6); 0 is NONE and drops out.
    EXPECT_EQ(types, (std::vector{MonsterType::Magnet, MonsterType::Hypnosis, MonsterType::Knight}));
}

TEST(UserInfo, LevelRecordsKeepTheBest) {
    ProgressWorld world;
    ProgressWorld::useProfile(0);
    auto& info = *world.userInfo;
    info.SetLevelStarsIfNewRecord(3, 2);
    // One star after two is no record, so the stored 2 stays.
    info.SetLevelStarsIfNewRecord(3, 1);
    EXPECT_EQ(info.GetLevelStars(3), 2);
    info.SetLevelStarsIfNewRecord(4, 1);
    EXPECT_EQ(world.store().GetInt("U_0_LevelStars_4"), 1);
    // With nothing stored the group counts as 1. Offering 0 is lower, so 1 is kept and written
    // out; later 4 replaces it and 2 does not.
    info.SetLastLetterGroup(0);
    EXPECT_EQ(world.store().GetInt("U_0_LastLetterGroup"), 1) << "the default counts as stored";
    info.SetLastLetterGroup(4);
    info.SetLastLetterGroup(2);
    EXPECT_EQ(info.GetLastLetterGroup(), 4);
    info.SetLastPlayingLevel(7);
    EXPECT_EQ(info.GetLastPlayingLevel(), 7);
}

TEST(UserInfo, SwitchesAreReadOnceAndOnlyExactlyOneIsOn) {
    struct Case {
        const char* name;
        // When this is false nothing is written and the value beside it is unused; an absent
        // switch counts as on.
        bool stored;
        int value;
        bool on;
    } cases[] = {
        {"absent", false, 0, true}, {"1", true, 1, true}, {"0", true, 0, false}, {"2", true, 2, false}};
    for (const auto& c : cases) {
        ProgressWorld world;
        if (c.stored) {
            world.store().SetInt("MusicEnable", c.value);
            world.store().SetInt("SoundEnable", c.value);
        }
        // A keeper made now reads the switches as a new run would.
        auto* info = world.scene().createObject("run")->AddComponent<UserInfo>();
        EXPECT_EQ(info->IsMusicEnable(), c.on) << c.name;
        EXPECT_EQ(info->IsSoundEnable(), c.on) << c.name;
        // The stored value is turned to the opposite of the first answer, so a keeper that read
        // the store again would give itself away.
        world.store().SetInt("MusicEnable", c.on ? 0 : 1);
        EXPECT_EQ(info->IsMusicEnable(), c.on) << c.name << ": served from the cache";
    }
    ProgressWorld world;
    auto& info = *world.userInfo;
    info.SetMusic(false);
    info.SetSound(true);
    EXPECT_FALSE(info.IsMusicEnable());
    // The default of -5 is neither on nor off, so 0 here proves that switching off was written and
    // not just remembered.
    EXPECT_EQ(world.store().GetInt("MusicEnable", -5), 0);
    EXPECT_EQ(world.store().GetInt("SoundEnable", -5), 1);
}

TEST(UserInfo, LastProfileIsDeviceWideAndCached) {
    ProgressWorld world;
    auto& info = *world.userInfo;
    EXPECT_EQ(info.GetLastProfileId(), -1) << "no profile chosen yet";
    world.store().SetInt("LastProfileId", 2);
    // Had the earlier -1 been remembered, the profile stored since would stay unseen. The first
    // real value, 2, is remembered, so the 3 written behind the keeper's back goes unnoticed until
    // the setter replaces both.
    EXPECT_EQ(info.GetLastProfileId(), 2) << "-1 is never cached";
    world.store().SetInt("LastProfileId", 3);
    EXPECT_EQ(info.GetLastProfileId(), 2);
    info.SetLastProfileId(1);
    EXPECT_EQ(info.GetLastProfileId(), 1);
    EXPECT_EQ(world.store().GetInt("LastProfileId"), 1);
}

TEST(UserInfo, OpenLevelAndBarPositionsPerProfile) {
    ProgressWorld world;
    auto& info = *world.userInfo;
    // No profile chosen yet: progress goes to profile -1, apart from every real one.
    EXPECT_EQ(info.GetHighestOpenLevel(), 0);
    info.SetHighestOpenLevel(7);
    info.SetHighestOpenLevel(5);
    EXPECT_EQ(world.store().GetInt("U_-1_LevelOpenIndex"), 7) << "a lower level never closes one";
    // Asking for profile 0 by number must not fall back to the current profile -1, which holds 7.
    EXPECT_EQ(info.GetHighestOpenLevel(0), 0);
    EXPECT_EQ(info.GetLastPettingZoneTutorial(), -1);

    ProgressWorld::useProfile(2);
    info.SetHighestOpenLevel(3);
    EXPECT_EQ(info.GetHighestOpenLevel(), 3);
    // As an argument, -1 means the current profile 2 and gives 3; it does not reach the entry of
    // profile -1, which still holds 7.
    EXPECT_EQ(info.GetHighestOpenLevel(-1), 3) << "negative: the current profile";
    ProgressWorld::useProfile(0);
    EXPECT_EQ(info.GetHighestOpenLevel(2), 3);
    EXPECT_EQ(info.GetHighestOpenLevel(), 0);

    ProgressWorld::useProfile(2);
    EXPECT_EQ(info.GetLastMonsterIndex(), 0);
    info.SetLastMonsterIndex(4);
    info.SetLastPettingZoneTutorial(1);
    // The key of the last monster index is the bare profile prefix, because its name is empty.
    EXPECT_EQ(world.store().GetInt("U_2_", -5), 4);
    EXPECT_EQ(info.GetLastMonsterIndex(), 4);
    EXPECT_EQ(info.GetLastPettingZoneTutorial(), 1);
    ProgressWorld::useProfile(1);
    // Both positions fall back to their own defaults, 0 and -1, for profile 1. A value remembered
    // in the keeper across profiles would show up here as 4 and 1.
    EXPECT_EQ(info.GetLastMonsterIndex(), 0);
    EXPECT_EQ(info.GetLastPettingZoneTutorial(), -1);
}

TEST(UserInfo, DeveloperOptionCollectsEveryMonster) {
    ProgressWorld world;
    // The option is static and outlives the test, so the destructor turns it off again however the
    // test is left.
    struct Flag {
        Flag() { UIController::DEBUG_ADD_ALL_MONSTERS = true; }
        ~Flag() { UIController::DEBUG_ADD_ALL_MONSTERS = false; }
    } flag;
    ProgressWorld::useProfile(1);
    // An entry that is already there is overwritten with the monster's name, so this one must read
    // Magnet afterwards.
    world.store().SetString("U_1_Monster_1", "something else");
    world.userInfo->AddFirstFriendsToCollection();
    EXPECT_EQ(world.store().GetString("U_1_Monster_0"), "NONE");
    EXPECT_EQ(world.store().GetString("U_1_Monster_1"), "Magnet");
    EXPECT_EQ(world.store().GetString("U_1_Monster_6"), "Knight");
    std::vector<MonsterType> types;
    for (auto& m : world.userInfo->CollectedFriends())
        types.push_back(m->MonsterType);
    // NONE gets an entry in the store too, but the collection leaves it out, hence one fewer than
    // the number of types.
    EXPECT_EQ(types.size(), static_cast<size_t>(kMonsterTypeCount - 1));
    EXPECT_EQ(types.front(), MonsterType::Magnet) << "NONE is skipped";
}

// How the voice speaks to a child is the child's own, kept beside its progress; the digits count to ten
// shows are the device's, as a family or a classroom counts one way.
TEST(UserInfo, EachChildIsSpokenToAsABoyUntilAGrownUpSaysAGirlAndTheDigitsAreEasternArabic) {
    ProgressWorld world;
    ProgressWorld::useProfile(2);
    for (int id = 0; id < UsersController::kProfileCount; ++id)
        EXPECT_EQ(world.userInfo->GetSpokenForm(id), SpokenForm::Boy) << id;
    world.userInfo->SetSpokenForm(2, SpokenForm::Girl);
    EXPECT_EQ(world.store().GetInt("U_2_SpokenForm", -1), 1);
    EXPECT_EQ(world.userInfo->GetSpokenForm(), SpokenForm::Girl) << "the playing child's";
    EXPECT_EQ(world.userInfo->GetSpokenForm(1), SpokenForm::Boy);
    // Only values that match a form are accepted: 7 matches none, so the child is spoken to as a
    // boy.
    world.store().SetInt("U_1_SpokenForm", 7);
    EXPECT_EQ(world.userInfo->GetSpokenForm(1), SpokenForm::Boy)
        << "a value out of range reads as the default";
    ASSERT_TRUE(stored_facts::find("SpokenForm")) << "an export carries it";
    // The spoken form is the one thing this test stores for profile 2, so it alone must not make
    // the profile count as played.
    EXPECT_FALSE(ProfileTransfer::HasProgress(world.store(), 2)) << "a choice of a grown-up is no progress";

    EXPECT_TRUE(world.userInfo->IsEasternArabicDigits());
    world.userInfo->SetEasternArabicDigits(false);
    EXPECT_FALSE(world.userInfo->IsEasternArabicDigits());
    EXPECT_EQ(world.store().GetInt("EasternArabicDigits", -1), 0) << "one key for the whole device";
    ProgressWorld::useProfile(0);
    EXPECT_FALSE(world.userInfo->IsEasternArabicDigits());
}

TEST(UserInfo, TheGrownUpsLanguageIsOneChoiceForTheDevice) {
    ProgressWorld world;
    using grown_ups_language::Language;
    EXPECT_EQ(UserInfo::GetGrownUpsLanguage(), std::nullopt) << "the desktop's until a grown-up chooses";
    UserInfo::SetGrownUpsLanguage(Language::French);
    // The choice is stored as the language's number, 2 for French, under a key without a profile,
    // so switching children does not change it.
    EXPECT_EQ(world.store().GetInt("GrownUpsLanguage", -1), 2);
    ProgressWorld::useProfile(1);
    EXPECT_EQ(UserInfo::GetGrownUpsLanguage(), Language::French) << "whichever child plays";
    // The log is emptied so that the message found below can only come from reading the 9. That
    // number matches no language, so it is reported and treated as no choice.
    platform::Log::clear();
    world.store().SetInt("GrownUpsLanguage", 9);
    EXPECT_EQ(UserInfo::GetGrownUpsLanguage(), std::nullopt);
    EXPECT_TRUE(platform::Log::contains("none the game has"));
}
