/*
 * Builds a play world of three small levels, switches a SoundTest component on in it and reads the
 * outcome from the world's log and from files on disk. A test asks for a component that is still
 * off, sets its fields, then activates its object, which runs the check. The first test counts the
 * lines about missing clips; the second looks at which clips end up in a NotUsed folder.
 */
#include "levelplay/LevelPlayWorld.h"
#include "support/ScratchDir.h"

#include "platform/Log.h"
#include "services/SoundTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// Two letter levels and a word level, each asking one thing the shipped voices have and one they lack.
struct SoundTestWorld {
    LevelPlayWorld play;

    SoundTestWorld() {
        play.setLevel(0, level(MonsterInputType::Letter, {{"ب"}, {"ڤ"}}));
        // U+FE92 is the shape ب takes in the middle of a word; the expected total of three holds
        // only while this shape is not reported as missing.
        play.setLevel(1, level(MonsterInputType::LetterInWord, {{"\uFE92"}, {"ڤ"}}));
        play.setLevel(2, level(MonsterInputType::Word, {{"ب", "ا", "ب"}, {"ڤ", "ڤ"}}));
    }
    static Level level(MonsterInputType kind, std::vector<std::vector<std::string>> asked) {
        Level l;
        l.monsterInputType = kind;
        // Each inner list becomes one segment, in order, so a ڤ entry lands in the second, which
        // the log counts from 1 as segment 2.
        for (auto& letters : asked)
            l.Segments.push_back(LevelPlayWorld::segment(std::move(letters), {}));
        return l;
    }
    // The check runs when it is switched on, so it is set up on an object that is still off.
    SoundTest* check(bool letters, bool lettersInWords, bool words) {
        platform::GameObject* o = play.world.scene().createObject("SoundTest");
        o->SetActive(false);
        auto* t = o->AddComponent<SoundTest>();
        t->TryLetter = letters;
        t->TryLetterInWord = lettersInWords;
        t->TryWord = words;
        return t;
    }
    size_t missing() const { return play.world.logCount("Sound is missing"); }
};

void touch(const fs::path& file) {
    std::ofstream(file) << "clip";
}

} // namespace

TEST(SoundTest, LogsEachMissingClipOfTheKindsSwitchedOn) {
    SoundTestWorld w;
    SoundTest* all = w.check(true, true, true);
    all->gameObject()->SetActive(true);
    EXPECT_EQ(w.missing(), 3u) << "one a level; the clips of ب and باب are shipped";
    EXPECT_TRUE(
        w.play.world.logged("Letter - Sound is missing - 'Sounds/Voice/Letters/ڤ' - level 1, segment 2"));
    EXPECT_TRUE(
        w.play.world.logged("Letter In Word - Sound is missing - 'Sounds/Voice/Letters/ڤ' - level 2"));
    EXPECT_TRUE(
        w.play.world.logged("Word - Sound is missing - 'Sounds/Voice/Words/ڤڤ' - level 3, segment 2"));

    // Each kind is switched on by itself.
    const struct {
        bool letters, lettersInWords, words;
        const char* heard;
    } kinds[] = {{true, false, false, "Letter - "},
                 {false, true, false, "Letter In Word - "},
                 {false, false, true, "Word - "}};
    for (const auto& k : kinds) {
        // The passes share one world, so without this the first pass would count 3 + 1 lines
        // instead of 1.
        platform::Log::clear();
        w.check(k.letters, k.lettersInWords, k.words)->gameObject()->SetActive(true);
        ASSERT_EQ(w.missing(), 1u) << k.heard;
        // A match at position 0 is a prefix test, and "Letter In Word - " does not begin with
        // "Letter - ". The assertion above makes sure back() has a line to return.
        EXPECT_EQ(w.play.world.log().back().text.rfind(k.heard, 0), 0u) << w.play.world.log().back().text;
    }
}

TEST(SoundTest, MovesTheDevelopersClipsNoLevelAsksForAside) {
    SoundTestWorld w;
    ScratchDir letters, words;
    for (const char* name : {"ب.wav", "ت.wav"})
        touch(fs::path(letters.path()) / name);
    for (const char* name : {"باب.wav", "بيت.wav"})
        touch(fs::path(words.path()) / name);
    SoundTest* t = w.check(true, true, true);
    t->LettersFolder = letters.path();
    t->WordsFolder = words.path();

    t->gameObject()->SetActive(true);
    EXPECT_TRUE(fs::exists(fs::path(letters.path()) / "ت.wav")) << "only with MoveNotUsed";

    // Setting the flag does not run the check by itself; the object has to go off and on again.
    t->gameObject()->SetActive(false);
    t->MoveNotUsed = true;
    t->gameObject()->SetActive(true);
    // Level 1 asks for ب and the first segment of level 3 spells باب, so both stay in place.
    EXPECT_TRUE(fs::exists(fs::path(letters.path()) / "ب.wav"));
    EXPECT_TRUE(fs::exists(fs::path(letters.path()) / "NotUsed" / "ت.wav"));
    EXPECT_FALSE(fs::exists(fs::path(letters.path()) / "ت.wav"));
    EXPECT_TRUE(fs::exists(fs::path(words.path()) / "باب.wav"));
    EXPECT_TRUE(fs::exists(fs::path(words.path()) / "NotUsed" / "بيت.wav"));
    EXPECT_TRUE(w.play.world.logged("not used, moved aside"));
}
