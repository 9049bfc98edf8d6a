#include "letters/MealWorld.h"

#include "boosters/IceBoosterGaugeController.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using platform::Color;
using platform::SdlBackend;

namespace {

struct BoosterPictures {
    MealWorld w;
    SdlBackend sdl{SdlBackend::Options{SdlBackend::Mode::Offscreen, 1280, 800}};
    int shots = 0;

    SdlBackend::Pixels picture() {
        sdl.render(w.world.scene());
        // ALIFBA_TEST_PICTURES=dir keeps every picture as a PNG, to look at.
        if (const char* dir = std::getenv("ALIFBA_TEST_PICTURES"))
            sdl.savePng(std::string(dir) + "/Boosters-" + std::to_string(++shots) + ".png");
        return sdl.capture();
    }
    static int changed(const SdlBackend::Pixels& a, const SdlBackend::Pixels& b, platform::Vec2 centre,
                       platform::Vec2 size) {
        const platform::Vec2 s = platform::Canvas::canvasToScreen(centre);
        int n = 0;
        for (int y = int(s.y - size.y / 2); y < int(s.y + size.y / 2); ++y)
            for (int x = int(s.x - size.x / 2); x < int(s.x + size.x / 2); ++x) {
                Color p = a.at(x, y), q = b.at(x, y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f;
            }
        return n;
    }
};

} // namespace

// The freeze gauge is out of sight until the countdown freezes, then an ice tube drains beside the
// playground, and it goes again once the freeze is over.
TEST(BoosterPicture, TheFreezeGaugeShowsOnlyWhileTheCountdownIsFrozen) {
    BoosterPictures p;
    p.w.play(MealWorld::level(MonsterInputType::Letter,
                              {LevelPlayWorld::segment({"a"}, {LevelPlayWorld::stone("a", "1"),
                                                               LevelPlayWorld::stone("FreezeTime", "6")})},
                              30));
    ASSERT_TRUE(p.w.startAndSettle());
    IceBoosterGaugeController& gauge = *p.w.game().FreezeGauge;
    const platform::Vec2 at = gauge.transform().position().xy();
    const auto before = p.picture();
    gauge.startFrezz();
    p.w.world.stepSeconds(0.5f);
    const auto frozen = p.picture();
    EXPECT_GT(BoosterPictures::changed(before, frozen, at, {90, 340}), 3000) << "the gauge shows";
    p.w.world.stepSeconds(5.5f);
    const auto after = p.picture();
    EXPECT_LT(BoosterPictures::changed(before, after, at, {90, 340}), 200) << "and goes";
}
