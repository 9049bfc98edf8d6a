#include "levelplay/LevelPlayWorld.h"

#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>
#include <set>

using LS = LetterController::LetterState;

namespace {
bool inside(const platform::GameObject* o, const platform::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The parts of a stone the renderer would put on screen: active, switched on and not see-through.
std::set<std::string> drawnParts(platform::Scene& scene, const LetterController& letter) {
    std::set<std::string> parts;
    for (const auto& layer : platform::DrawOrder::collect(scene))
        for (const platform::GameObject* o : layer.objects) {
            if (!inside(o, letter.gameObject())) continue;
            for (auto& c : o->components()) {
                auto* g = dynamic_cast<const platform::Graphic*>(c.get());
                if (!g || !g->isActiveAndEnabled() || g->drawColor().a <= 0) continue;
                if (auto* label = dynamic_cast<const platform::Label*>(g); label && label->text.empty())
                    continue;
                parts.insert(o->name);
            }
        }
    return parts;
}
} // namespace

TEST(StoneTemplates, AStoneThatIsNotShownDrawsNothing) {
    LevelPlayWorld w;
    Level level;
    // One stone pops out of the hole, one waits on its path; the second shows up a little later.
    level.Segments.push_back(LevelPlayWorld::segment(
        {"a"}, {LevelPlayWorld::stone("a", "1"), LevelPlayWorld::stone("b", "3,7")}, 10));
    level.Segments.push_back(LevelPlayWorld::segment({"a"}, {}, 10));
    w.setLevel(0, level);
    w.world.step();
    w.game().LoadLevel(0);
    for (int frame = 0; frame < 120 && w.letters().size() < 2; ++frame)
        w.world.step();
    ASSERT_EQ(w.letters().size(), 2u);
    // From the frame it is made until its turn comes, nothing of a stone is seen.
    for (int frame = 0; frame < 240 && !w.letterShowing("b")->IsShownup(); ++frame) {
        for (auto* letter : w.letters()) {
            if (letter->State() != LS::Inited) continue;
            EXPECT_EQ(drawnParts(w.world.scene(), *letter), std::set<std::string>{})
                << letter->stone()->value << " in frame " << frame;
        }
        w.world.step();
    }
    w.world.stepSeconds(1);
    const std::set<std::string> whole{"Shadow", "Main", "Outline", "Highlight", "Text"};
    for (auto* letter : w.letters()) {
        ASSERT_EQ(letter->State(), LS::Idle);
        EXPECT_EQ(drawnParts(w.world.scene(), *letter), whole) << letter->stone()->value;
    }
}
