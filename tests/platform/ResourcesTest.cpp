#include "platform/Resources.h"
#include "platform/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;

namespace {
struct TempAssets {
    std::filesystem::path dir;
    std::filesystem::path saved = Resources::root();
    TempAssets() {
        dir = std::filesystem::temp_directory_path() / ("alifba-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Gameplay/Levels");
        std::ofstream(dir / "Gameplay/Levels/level0.xml") << "<XMLLevel/>";
        std::ofstream(dir.parent_path() / "secret.txt") << "outside";
        Resources::setRoot(dir);
    }
    ~TempAssets() {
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

    CountedAsset::loads = 0;
    auto a = Resources::load<CountedAsset>("Gameplay/Levels/level0");
    auto b = Resources::load<CountedAsset>("Gameplay/Levels/level0");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(CountedAsset::loads, 1);
    EXPECT_FALSE(Resources::load<CountedAsset>("Gameplay/Levels/level9"));

    // Another asset folder has other files behind the same paths.
    std::ofstream(assets.dir / "Gameplay/Levels/level0.xml") << "<XMLLevel id='2'/>";
    Resources::setRoot(assets.dir);
    EXPECT_EQ(Resources::load<CountedAsset>("Gameplay/Levels/level0")->text, "<XMLLevel id='2'/>");
}
