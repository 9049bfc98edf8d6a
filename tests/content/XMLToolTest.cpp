#include "support/LevelServer.h"
#include "support/LevelServerBuild.h"
#include "support/ScopedValue.h"
#include "support/ScratchDir.h"
#include "support/TestHttpServer.h"
#include "support/TestWorld.h"

#include "content/LevelFiles.h"
#include "content/TutorialSettings.h"
#include "content/XMLLevel.h"
#include "content/XMLTool.h"
#include "game/GameContext.h"
#include "platform/Component.h"
#include "platform/Resources.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using platform::Log;
using testing_support::TestWorld;
namespace fs = std::filesystem;

namespace {

// Stands in for the level play controller.
struct Host : platform::Component, LevelLoadHost {
    // The loader fills these slots in place, and the size of the list decides how many levels it
    // asks for.
    std::vector<std::shared_ptr<Level>> levels;
    Level templete;
    bool server = false;
    int loadedCalls = 0;
    bool done = false;

    std::vector<std::shared_ptr<Level>>& getLevelList() override { return levels; }
    const Level* getDefaultLevelTempletes() const override { return &templete; }
    bool wantsLevelServer() const override { return server; }
    void onLevelsLoaded() override { ++loadedCalls; }
};

// Raises done after the load returns, which is how the stepping loop learns that the whole
// coroutine has ended.
platform::Routine loadAll(Host& host) {
    co_await XMLTool::LoadLevelsXML(host);
    host.done = true;
}

class XMLToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::setRoot(ALIFBA_ASSETS_DIR);
        XMLTool::NetPath.clear();
        XMLLevel::LevelMaxScore.clear();
        host = world.scene().createObject("GameplayController")->AddComponent<Host>();
        host->templete.ActiveTintColor = {0.2f, 0.4f, 0.6f, 1};
    }
    void TearDown() override { platform::Resources::setRoot(ALIFBA_ASSETS_DIR); }

    // Frames the whole load took.
    int runLoad(size_t slots, bool keepSlots = false) {
        if (!keepSlots) host->levels.assign(slots, nullptr);
        host->StartCoroutine(loadAll(*host));
        int frames = 0;
        // Fetches take wall-clock time however fast frames are stepped, so the bound is in seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!host->done && std::chrono::steady_clock::now() < deadline) {
            world.step();
            ++frames;
        }
        return frames;
    }

    TestWorld world;
    Host* host = nullptr;
    // The loader fills these in: each test starts from "not found yet" and leaves them as they were.
    testing_support::ScopedValue<int> letterInWordLevel{TutorialSettings::TutorialLetterInWordLevel, 0};
    testing_support::ScopedValue<int> wordLevel{TutorialSettings::TutorialWordLevel, 0};
};

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const int kShippedLevelCount = LevelFiles::find(ALIFBA_ASSETS_DIR).count;

std::string shippedLevel(int i) {
    return *platform::Resources::loadText("Gameplay/Levels/level" + std::to_string(i));
}

} // namespace

// The bulk load reads documents until it has used its share of a frame, then lets the frame pass, so
// the splash screen keeps drawing however many levels there are and a few levels take one frame. Here
// the load's clock moves 1.5 ms each time it is read (once a document): three fit in a share of 4 ms.
TEST_F(XMLToolTest, BulkLoadFillsEverySlotAFrameShareAtATime) {
    double clock = 0;
    GameContext::current().loadClock = [&clock] { return clock += 0.0015; };
    const int frames = runLoad(kShippedLevelCount);
    GameContext::current().loadClock = nullptr;
    ASSERT_TRUE(host->done);
    EXPECT_GE(frames, kShippedLevelCount / 3);
    EXPECT_LE(frames, kShippedLevelCount / 3 + 3);
    for (int i = 0; i < kShippedLevelCount; ++i) {
        ASSERT_NE(host->levels[i], nullptr) << i;
        EXPECT_EQ(host->levels[i]->levelId, i + 1);
        EXPECT_FALSE(host->levels[i]->Segments.empty());
        EXPECT_EQ(host->levels[i]->ActiveTintColor, host->templete.ActiveTintColor);
        EXPECT_TRUE(XMLTool::isLevelPlayable(i));
    }
    EXPECT_EQ(host->loadedCalls, 1);
    EXPECT_EQ(Log::count("Loaded Time: "), 1u);
    EXPECT_TRUE(world.logged("Level: 60,  FileName: Gameplay/Levels/level59,  Max Points: "));
    EXPECT_TRUE(world.logged("LoadLevelGameplay/Levels/level0"));
    EXPECT_EQ(host->levels[0]->monsterInputType, MonsterInputType::Letter);
    EXPECT_EQ(host->levels[11]->monsterInputType, MonsterInputType::Word);
    EXPECT_EQ(TutorialSettings::TutorialLetterInWordLevel, 2);
    EXPECT_EQ(TutorialSettings::TutorialWordLevel, 11);
}

TEST_F(XMLToolTest, BrokenAndMissingDocumentsLeaveTheirSlotEmpty) {
    ScratchDir dir;
    const fs::path levels = fs::path(dir.path()) / "Gameplay/Levels";
    writeFile(levels / "level0.xml", shippedLevel(0));
    // The document breaks off after its opening tags, so it is malformed.
    writeFile(levels / "level1.xml", "<XMLLevel monsterInputType='Letter'><Segments>");
    // level2 is missing
    writeFile(levels / "level3.xml", shippedLevel(3));
    platform::Resources::setRoot(dir.path());

    runLoad(4);
    ASSERT_TRUE(host->done);
    EXPECT_NE(host->levels[0], nullptr);
    EXPECT_EQ(host->levels[1], nullptr);
    EXPECT_EQ(host->levels[2], nullptr);
    EXPECT_NE(host->levels[3], nullptr);
    EXPECT_EQ(host->levels[3]->levelId, 4);
    // Index 1 is refused as malformed and index 2 as missing, with one line each, and the load
    // still goes on to index 3.
    EXPECT_EQ(Log::count("Level left out of play: "), 2u);
    EXPECT_EQ(Log::count("Gameplay/Levels/level1:"), 1u);
    EXPECT_EQ(Log::count("Gameplay/Levels/level2: the document is missing"), 1u);
    EXPECT_TRUE(world.logged("Loaded Time: "));
    EXPECT_FALSE(XMLTool::isLevelPlayable(1));
    EXPECT_FALSE(XMLTool::isLevelPlayable(2));
    EXPECT_TRUE(XMLTool::isLevelPlayable(3));

    // Asking again for a refused level reads nothing and says nothing more.
    Log::clear();
    EXPECT_EQ(XMLTool::LoadLevelXML(1, *host), nullptr);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(XMLToolTest, BulkLoadKeepsALevelAlreadyReadOnDemand) {
    // A level started before the bulk load reached it is in play: its stones point into it.
    host->levels.assign(kShippedLevelCount, nullptr);
    host->levels[4] = XMLTool::LoadLevelXML(4, *host);
    ASSERT_NE(host->levels[4], nullptr);
    // Both addresses are compared after the bulk load, because equal content would not be enough:
    // a second read of index 4 would replace the object and leave pointers to its stones dangling.
    const Level* inPlay = host->levels[4].get();
    const Stone* stone = &inPlay->Segments[0].Stones[0];
    runLoad(kShippedLevelCount, true);
    ASSERT_TRUE(host->done);
    EXPECT_EQ(host->levels[4].get(), inPlay);
    EXPECT_EQ(&host->levels[4]->Segments[0].Stones[0], stone);
    for (int i = 0; i < kShippedLevelCount; ++i)
        EXPECT_NE(host->levels[i], nullptr) << i;
}

TEST_F(XMLToolTest, OnDemandLoadReadsOneLevelAtOnce) {
    auto level = XMLTool::LoadLevelXML(11, *host);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelId, 12);
    EXPECT_TRUE(world.logged("Reading: 11"));
    EXPECT_EQ(TutorialSettings::TutorialWordLevel, 11);

    EXPECT_EQ(XMLTool::LoadLevelXML(kShippedLevelCount, *host), nullptr);
    EXPECT_FALSE(XMLTool::isLevelPlayable(kShippedLevelCount));
}

TEST_F(XMLToolTest, TutorialLevelsAreTheFirstOfTheirKindAfterIndexZero) {
    ScratchDir dir;
    const fs::path levels = fs::path(dir.path()) / "Gameplay/Levels";
    // Keeps the old value under another name: monsterInputType="LetterInWord" becomes
    // monsterInputType="Word" Old="LetterInWord", and the reader passes over the unknown Old. The
    // attribute has to be present in the text, since replace throws when find returns npos.
    auto kind = [](const std::string& xml, const std::string& k) {
        std::string out = xml;
        out.replace(out.find("monsterInputType=\""), std::string("monsterInputType=\"").size(),
                    "monsterInputType=\"" + k + "\" Old=\"");
        return out;
    };
    const std::string base = shippedLevel(2); // a LetterInWord level
    writeFile(levels / "level0.xml", kind(base, "LetterInWord"));
    writeFile(levels / "level1.xml", kind(base, "Word"));
    writeFile(levels / "level2.xml", kind(base, "LetterInWord"));
    writeFile(levels / "level3.xml", kind(base, "Word"));
    platform::Resources::setRoot(dir.path());
    runLoad(4);
    // Index 0 is a LetterInWord level but does not count, so index 2 is the first. Word is found
    // at index 1, and the later one at index 3 does not replace it.
    EXPECT_EQ(TutorialSettings::TutorialLetterInWordLevel, 2);
    EXPECT_EQ(TutorialSettings::TutorialWordLevel, 1);
}

TEST_F(XMLToolTest, ATutorialLevelOfAKindNoLevelHasStaysZero) {
    ScratchDir dir;
    const fs::path levels = fs::path(dir.path()) / "Gameplay/Levels";
    const std::string letterLevel = shippedLevel(0);
    for (int i = 0; i < 3; ++i)
        writeFile(levels / ("level" + std::to_string(i) + ".xml"), letterLevel);
    platform::Resources::setRoot(dir.path());
    runLoad(3);
    EXPECT_EQ(TutorialSettings::TutorialLetterInWordLevel, 0);
    EXPECT_EQ(TutorialSettings::TutorialWordLevel, 0);
}

TEST_F(XMLToolTest, LevelServerServesTheLevelsInServerMode) {
    SKIP_WITHOUT_LEVEL_SERVER();
    LevelServer server(fs::path(ALIFBA_ASSETS_DIR) / "Gameplay/Levels");
    XMLTool::NetPath = server.baseUrl();
    host->server = true;
    // One slot past the shipped levels: the server has no such document.
    runLoad(kShippedLevelCount + 1);
    ASSERT_TRUE(host->done);
    for (int i = 0; i < kShippedLevelCount; ++i)
        ASSERT_NE(host->levels[i], nullptr) << i;
    EXPECT_EQ(host->levels[kShippedLevelCount], nullptr);
    EXPECT_TRUE(world.logged("begin xml: " + server.baseUrl() + "/level0.xml"));
    EXPECT_TRUE(world.logged("LoadLevel" + server.baseUrl() + "/level7.xml"));
    EXPECT_EQ(Log::count("Level left out of play: " + server.baseUrl() + "/level" +
                         std::to_string(kShippedLevelCount) + ".xml: the fetch failed"),
              1u);
    EXPECT_EQ(Log::count("Level left out of play"), 1u);
}

// A server that takes every request and never answers: each fetch gives up after its own time, and the
// whole load after the budget, leaving the levels not fetched by then out of play.
TEST_F(XMLToolTest, AServerThatNeverAnswersCostsTheBudgetNotMinutes) {
    SKIP_WITHOUT_LEVEL_SERVER();
    TestHttpServer server([](const std::string&) {
        TestHttpServer::Reply r;
        r.hang = true;
        return r;
    });
    XMLTool::NetPath = server.url("");
    host->server = true;
    world.gameContext().fetchTimeoutSeconds = 0.2;
    world.gameContext().fetchSecondsPerLevel = 0.05; // 0.5 s for the ten
    runLoad(10);
    ASSERT_TRUE(host->done);
    EXPECT_EQ(host->loadedCalls, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(host->levels[i], nullptr) << i;
        EXPECT_FALSE(XMLTool::isLevelPlayable(i)) << i;
    }
    // About three fetches fit in the budget (more when a busy machine wakes the load late); the rest are
    // never tried and are named in one line.
    const size_t timedOut = Log::count("the fetch failed");
    EXPECT_GE(timedOut, 2u);
    EXPECT_LE(timedOut, 7u);
    EXPECT_TRUE(world.logged("Level server: the load took its 0.5 s; left out of play: level indexes " +
                             std::to_string(timedOut) + " to 9"));
    EXPECT_TRUE(world.logged("Loaded Time: "));
}

TEST_F(XMLToolTest, PastTheBudgetTheUnreadLevelsAreLeftOutAndALevelInPlayStays) {
    SKIP_WITHOUT_LEVEL_SERVER();
    XMLTool::NetPath = "http://127.0.0.1:" + std::to_string(TestHttpServer::unusedPort());
    host->server = true;
    world.gameContext().fetchSecondsPerLevel = 0;
    host->levels.assign(10, nullptr);
    host->levels[5] = XMLTool::LoadLevelXML(5, *host);
    runLoad(10, true);
    ASSERT_TRUE(host->done);
    EXPECT_NE(host->levels[5], nullptr);
    EXPECT_TRUE(XMLTool::isLevelPlayable(5));
    EXPECT_FALSE(XMLTool::isLevelPlayable(4));
    EXPECT_FALSE(world.logged("begin xml: "));
    EXPECT_EQ(Log::count("left out of play: level indexes 0 to 4, 6 to 9"), 1u);
    // A level left out is not read from the packaged content either when play asks for it.
    EXPECT_EQ(XMLTool::LoadLevelXML(4, *host), nullptr);
}

TEST_F(XMLToolTest, ServerModeWithoutAnAddressReadsThePackagedLevels) {
    // SetUp has cleared NetPath, so server mode has nowhere to fetch from and falls back to the
    // packaged files.
    host->server = true;
    runLoad(2);
    EXPECT_NE(host->levels[1], nullptr);
    EXPECT_TRUE(world.logged("no address is set"));
    EXPECT_FALSE(world.logged("begin xml: "));
}

TEST_F(XMLToolTest, NetPathComesFromTheCommandLineOrTheEnvironment) {
    ::setenv("ALIFBA_NET_PATH", "http://env:1", 1);
    XMLTool::configureNetPath(std::nullopt);
    EXPECT_EQ(XMLTool::NetPath, "http://env:1");
    XMLTool::configureNetPath("http://127.0.0.1:8080/");
    EXPECT_EQ(XMLTool::NetPath, "http://127.0.0.1:8080");
    ::unsetenv("ALIFBA_NET_PATH");
    XMLTool::configureNetPath(std::nullopt);
    EXPECT_EQ(XMLTool::NetPath, "");
}
