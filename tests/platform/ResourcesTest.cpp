/*
 * Checks which resource paths are accepted, how text and assets are found and shared, and how the
 * asset folder is chosen. TempAssets points the global root at a small folder for the length of a
 * test, and CountedAsset counts real loads to reveal whether an asset was reused.
 */
#include "platform/Resources.h"
#include "platform/Log.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;

namespace {
struct TempAssets {
    std::filesystem::path dir;
    // Member initializers run before the constructor body, so this holds the earlier root when the
    // body sets the new one.
    std::filesystem::path saved = Resources::root();
    TempAssets() {
        dir = std::filesystem::temp_directory_path() / ("alifba-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Gameplay/Levels");
        std::ofstream(dir / "Gameplay/Levels/level0.xml") << "<XMLLevel/>";
        // A real file next to the asset folder, so that "../secret" fails because the path is
        // refused and not because nothing is there.
        std::ofstream(dir.parent_path() / "secret.txt") << "outside";
        Resources::setRoot(dir);
    }
    ~TempAssets() {
        // Puts the earlier root back first, so that the root does not point at a folder already
        // removed.
        Resources::setRoot(saved);
        std::filesystem::remove_all(dir);
    }
};

struct CountedAsset {
    static inline int loads = 0;
    std::string text;
    static std::shared_ptr<CountedAsset> loadAsset(std::string_view path) {
        auto t = Resources::loadText(path);
        if (!t) return nullptr;
        // Counts successful loads; a missing or refused path returns before it.
        ++loads;
        return std::make_shared<CountedAsset>(CountedAsset{*t});
    }
};
} // namespace

TEST(Resources, RefusesPathsThatLeaveTheAssetFolder) {
    TempAssets assets;
    struct Case {
        std::string path;
        bool safe;
    };
    // Refused are parent steps, absolute paths, backslashes, an embedded zero, the empty path,
    // empty or "." segments and a drive prefix. The explicit length keeps the zero in the string,
    // where a C file call would stop reading the name.
    const Case cases[] = {
        {"Gameplay/Levels/level0", true},
        {"Sounds/Voice/Letters/ب", true},
        {"../secret.txt", false},
        {"Gameplay/../../secret.txt", false},
        {"/etc/passwd", false},
        {"Gameplay\\..\\secret", false},
        {std::string("Gameplay/level0\0.xml", 21), false},
        {"", false},
        {"Gameplay//level0", false},
        {"./level0", false},
        {"C:/level0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resources::isSafePath(c.path), c.safe) << c.path;

    Log::clear();
    EXPECT_FALSE(Resources::loadText("../secret"));
    EXPECT_TRUE(Log::contains("Refused resource path '../secret'"));
    EXPECT_FALSE(Resources::load<CountedAsset>("../secret.txt"));
}

TEST(Resources, TextByPathWithOrWithoutExtensionAndOneSharedAssetPerPath) {
    TempAssets assets;
    EXPECT_EQ(Resources::loadText("Gameplay/Levels/level0").value_or(""), "<XMLLevel/>");
    EXPECT_EQ(Resources::loadText("Gameplay/Levels/level0.xml").value_or(""), "<XMLLevel/>");
    EXPECT_FALSE(Resources::loadText("Gameplay/Levels/level1"));

    // The counter is static and keeps its value between tests.
    CountedAsset::loads = 0;
    auto a = Resources::load<CountedAsset>("Gameplay/Levels/level0");
    auto b = Resources::load<CountedAsset>("Gameplay/Levels/level0");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(CountedAsset::loads, 1);
    EXPECT_FALSE(Resources::load<CountedAsset>("Gameplay/Levels/level9"));

    // Another asset folder has other files behind the same paths.
    std::ofstream(assets.dir / "Gameplay/Levels/level0.xml") << "<XMLLevel id='2'/>";
    // The folder is the same as before, so the new text shows that setRoot itself forgets the
    // loaded assets, even while a and b still hold the old one.
    Resources::setRoot(assets.dir);
    EXPECT_EQ(Resources::load<CountedAsset>("Gameplay/Levels/level0")->text, "<XMLLevel id='2'/>");
}

TEST(Resources, AssetFolderIsTheExplicitOneThenTheInstalledOneThenTheBuiltInOne) {
    ScratchDir scratch;
    const std::filesystem::path base = scratch.path();
    const auto given = base / "given", prefix = base / "prefix", built = base / "source/assets";
    // "missing" and "gone", used below, are left out on purpose so that they do not exist.
    for (const auto& dir : {given, prefix / "bin", prefix / "share/alifba", built, base / "bare/bin"})
        std::filesystem::create_directories(dir);
    struct Case {
        const char* explicitDir;
        std::filesystem::path exeDir;
        std::filesystem::path expected;
        const char* logged;
    };
    // Needs a name of its own because the case below keeps a bare pointer into it.
    const std::string missing = (base / "missing").string();
    // Null and the empty string both count as no explicit folder. For the installed one,
    // prefix/bin leads to prefix/share/alifba.
    const Case cases[] = {
        {given.c_str(), prefix / "bin", given, nullptr},
        {"", prefix / "bin", prefix / "share/alifba", nullptr},
        {nullptr, prefix / "bin", prefix / "share/alifba", nullptr},
        // A build folder has no share/alifba beside it.
        {nullptr, base / "bare/bin", built, nullptr},
        {nullptr, "", built, nullptr},
        // A folder named by mistake is said, and the game goes on with the next one.
        {missing.c_str(), base / "bare/bin", built, "ALIFBA_ASSETS names is not a folder"},
    };
    for (const auto& c : cases) {
        Log::clear();
        EXPECT_EQ(Resources::findRoot(c.explicitDir, c.exeDir, built), c.expected) << c.exeDir;
        if (c.logged) {
            EXPECT_TRUE(Log::contains(c.logged));
        }
    }
    Log::clear();
    // With no candidate on disk the built-in path is still returned, and the log tells that it is
    // not there.
    EXPECT_EQ(Resources::findRoot(nullptr, base / "bare/bin", base / "gone"), base / "gone");
    EXPECT_TRUE(Log::contains("No asset folder"));
}
