#include "support/ContentTool.h"
#include "support/ScratchDir.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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

std::string couple(const std::string& letter, const std::string& word, const std::string& picture) {
    return "<couple letter=\"" + letter + "\" word=\"" + word + "\" picture=\"Sprites/MemoryGame/Pictures/" +
           picture + "\" voice=\"Sounds/Voice/Words/" + word + "\"/>";
}

const fs::path kAssets = ALIFBA_ASSETS_DIR;

} // namespace

// Each fault of the couples is named with its couple; a word written with its harakat is not one.
TEST(MemoryCheck, TheContentCheckRefusesCouplesThatDoNotTeachTheirLetter) {
    ScratchDir dir;
    const fs::path assets = dir.path();
    fs::copy(kAssets / "Gameplay", assets / "Gameplay", fs::copy_options::recursive);
    fs::create_directories(assets / "Sprites");
    fs::create_directories(assets / "Sounds/Voice");
    fs::copy(kAssets / "Sprites/MemoryGame", assets / "Sprites/MemoryGame", fs::copy_options::recursive);
    fs::copy(kAssets / "Sounds/Voice/Words", assets / "Sounds/Voice/Words", fs::copy_options::recursive);
    const fs::path couples = assets / "Gameplay/MemoryGame/couples.xml";
    // ح loses its only couple; أرنب gets the bare alef on its stone; تف two letters on one stone.
    replaceIn(couples, couple("ح", "حصان", "horse"), "");
    replaceIn(couples, "letter=\"أ\" word=\"أرنب\"", "letter=\"ا\" word=\"أرنب\"");
    replaceIn(couples, couple("ت", "تفاحة", "apple"), couple("تف", "تفاحة", "apple"));
    // ر shown a group before its levels; ي replaced by a letter no level teaches.
    replaceIn(couples, "<group id=\"2\">", "<group id=\"2\">" + couple("ر", "ريشة", "pomegranate"));
    replaceIn(couples, couple("ي", "يد", "hand"), couple("ى", "ىد", "hand"));
    // ذ written fully vocalised still begins with its letter.
    replaceIn(couples, "word=\"ذرة\"", "word=\"ذُرَة\"");
    fs::remove(assets / "Sprites/MemoryGame/Pictures/rocket.svg");
    fs::remove(assets / "Sounds/Voice/Words/صاروخ.ogg");

    const ToolRun r = check(assets);
    EXPECT_EQ(r.status, 1);
    const std::string file = "Gameplay/MemoryGame/couples.xml: ";
    for (const std::string says : {
             "no couple for ح in group 2, which Gameplay/Levels/",
             "group 1, أرنب: does not begin with ا, the letter on its stone",
             "group 1, تفاحة: the letter \"تف\" is not one letter",
             "group 2, ريشة: ر is shown in group 2, before the child meets it in Gameplay/Levels/",
             "group 6, ىد: no level teaches ى",
             "no couple for ي in group 6",
             "group 4, صاروخ: picture missing: Sprites/MemoryGame/Pictures/rocket",
             "group 4, صاروخ: voice missing: Sounds/Voice/Words/صاروخ",
         })
        EXPECT_NE(r.out.find(file + says), std::string::npos) << says << "\n" << r.out;
    EXPECT_EQ(r.out.find("ذُرَة"), std::string::npos) << r.out;
    // The taa marbuta is taught, but begins no word a card could show.
    EXPECT_EQ(r.out.find("no couple for ة"), std::string::npos) << r.out;
}
