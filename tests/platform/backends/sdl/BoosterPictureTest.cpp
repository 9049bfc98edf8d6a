/*
 * Plays a level offscreen and compares pictures taken before, during and after a freeze to tell
 * whether the gauge is drawn. The comparison is confined to an area placed by the gauge's own
 * position, so changes elsewhere do not count.
 */
#include "letters/MealWorld.h"

#include "levelplay/IceBoosterGaugeController.h"
#include "platform/backends/sdl/ScenePictures.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using platform::Color;
using platform::SdlBackend;

namespace {

struct BoosterPictures {
    MealWorld w;
    testing_support::ScenePictures pictures{"Boosters"};
    platform::SdlBackend& sdl = pictures.sdl;

    SdlBackend::Pixels picture() { return pictures.take(w.world.scene()); }
    static constexpr auto changed = testing_support::ScenePictures::changed;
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
    // Taken before startFrezz(), this is the baseline for both comparisons below.
    const auto before = p.picture();
    gauge.startFrezz();
    p.w.world.stepSeconds(0.5f);
    const auto frozen = p.picture();
    // The area is 90 by 340, or 30600 pixels, so about a tenth of it has to change.
    EXPECT_GT(BoosterPictures::changed(before, frozen, at, {90, 340}), 3000) << "the gauge shows";
    // With the half second above, this makes six seconds since the freeze began.
    p.w.world.stepSeconds(5.5f);
    const auto after = p.picture();
    EXPECT_LT(BoosterPictures::changed(before, after, at, {90, 340}), 200) << "and goes";
}
