#include "support/ContentTool.h"
#include "support/ScratchDir.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::replaceIn;
using testing_support::ToolRun;

namespace {
ToolRun check(const fs::path& assets) {
    return testing_support::runContentTool("check " + assets.string());
}

void edit(const fs::path& p, const std::regex& pattern, const std::string& with) {
    const std::string before = readFile(p);
    const std::string after =
        std::regex_replace(before, pattern, with, std::regex_constants::format_first_only);
    ASSERT_NE(before, after) << p;
    std::ofstream(p, std::ios::binary) << after;
}

const fs::path kAssets = ALIFBA_ASSETS_DIR;

} // namespace

TEST(TracingCheck, TheContentCheckRefusesShapesThatCannotBeTracedOrAreNotWrittenAsTaught) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    fs::create_directories(assets / "Sprites");
    fs::copy(kAssets / "Sprites/Tracing", assets / "Sprites/Tracing", fs::copy_options::recursive);
    const fs::path shapes = assets / "Gameplay/Tracing";

    // ج (letter group 2) has no shape any more; خ's file is gone while the index still names it.
    edit(shapes / "shapes.xml", std::regex(R"(\s*<Shape letter="ج" file="jeem"/>)"), "");
    fs::remove(shapes / "khah.xml");
    // dal: no strokes at all; reh: its one stroke has no body; zain: its dot has no fill;
    // alef: its stroke is shorter than a stone; beh: its dot's picture is not shipped.
    edit(shapes / "dal.xml", std::regex(R"(<Paths>[^]*</Paths>)"), "<Paths/>");
    edit(shapes / "reh.xml", std::regex(R"(<Body>[^]*?</Body>)"), "<Body/>");
    edit(shapes / "zain.xml", std::regex(R"((name="Path2"[^>]*) fill="[^"]*")"), "$1");
    edit(shapes / "alef.xml", std::regex(R"(guide="[^"]*")"), R"(guide="0,210 0,100")");
    fs::remove(assets / "Sprites/Tracing/beh/path2.svg");
    // The teaching rules: noon's bowl drawn left to right; lam's upright a dot, so its bowl comes after
    // a dot; meem's tail starting away from where its loop ended.
    edit(shapes / "noon.xml", std::regex(R"(guide="[^"]*")"), R"(guide="-140,40 0,-100 140,40")");
    edit(shapes / "lam.xml", std::regex(R"(fillMethod="Linear")"), R"(fillMethod="Point")");
    edit(shapes / "meem.xml", std::regex(R"((name="Path2"[^>]*) guide="[^"]*")"),
         R"($1 guide="200,30 180,-230")");

    const ToolRun r = check(assets);
    EXPECT_EQ(r.status, 1);
    for (const char* expected : {
             "Gameplay/Tracing/shapes.xml: no tracing shape for ج, which Gameplay/Levels/",
             "Gameplay/Tracing/khah: cannot be read",
             "Gameplay/Tracing/dal.xml: has no stroke",
             "Gameplay/Tracing/reh.xml: stroke Path1: no body collider",
             "Gameplay/Tracing/zain.xml: stroke Path2: no fill picture",
             "Gameplay/Tracing/alef.xml: stroke Path1: 110 long, shorter than a letter stone is wide (150)",
             "Gameplay/Tracing/beh.xml: stroke Path2: fill picture missing: Sprites/Tracing/beh/path2",
             "Gameplay/Tracing/noon.xml: stroke Path1: runs left to right; a stroke across the letter runs "
             "right "
             "to left",
             "Gameplay/Tracing/lam.xml: stroke Path2: comes after the dot or mark Path1: dots and marks come "
             "last",
             "Gameplay/Tracing/meem.xml: stroke Path2: starts 240 away from the end of Path1: the finger "
             "would "
             "jump across the letter",
         })
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
    EXPECT_EQ(r.out.find("teh.xml"), std::string::npos) << "sound shapes are not named\n" << r.out;
}
