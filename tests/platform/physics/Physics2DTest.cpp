/*
 * Pins down the 2D collision queries by building small scenes and comparing answers with
 * hand-worked geometry. Each test places colliders on objects in its own TestWorld, sets their
 * shape in local units, and then asks either the collider itself or the static Physics2D queries.
 * The shape tests probe points just inside and just outside an edge, so a wrong scale, turn or
 * offset shows up. The query tests cover order by depth, rays without length and the nearest hit.
 */
#include "support/TestWorld.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {
struct PhysicsFixture : ::testing::Test {
    TestWorld world;
    // Puts the object at the root of the scene, so its local position is also its world position.
    // The collider keeps its default shape until the test sets another.
    template <class C> C* add(const char* name, Vec3 at, const char* tag = "Untagged") {
        GameObject* o = world.scene().createObject(name);
        o->transform.localPosition = at;
        o->tag = tag;
        return o->AddComponent<C>();
    }
};
struct Probe {
    Vec2 point;
    bool inside;
};
// Puts the point into the failure message, since all probes share one expectation line.
void expectProbes(const Collider2D& c, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(c.OverlapPoint(p.point), p.inside) << "at (" << p.point.x << ", " << p.point.y << ")";
}
} // namespace

// The offset 0.5 grows by the scales 2 and 2 to 2 units, and turned by 45 degrees it becomes
// (1.414, 1.414). The half sides are 4 and 2, which the probes at 3.5 and 4.5 along and 1.8 and
// 2.2 across enclose. The last probe, (13, 0), would lie inside an unturned box, but here it is
// about 2.12 across from the centre and so outside.
TEST_F(PhysicsFixture, BoxTurnsAndScalesWithItsObjectAndParent) {
    GameObject* parent = world.scene().createObject("parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localScale = {2, 2, 1};
    GameObject* o = parent->createChild("box");
    o->transform.localEulerAngles = {0, 0, 45};
    o->transform.localScale = {2, 1, 1};
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    box->offset = {0.5f, 0};
    // In the world: a 8 x 4 rectangle round (10 + 1.414, 1.414), its long side at 45 degrees.
    const float d = 0.70710678f;
    expectProbes(*box, {
                           {{10 + 1.414f, 1.414f}, true},                        // centre
                           {{10 + 1.414f + 3.5f * d, 1.414f + 3.5f * d}, true},  // far along the long axis
                           {{10 + 1.414f + 4.5f * d, 1.414f + 4.5f * d}, false}, // past its end
                           {{10 + 1.414f - 1.8f * d, 1.414f + 1.8f * d}, true},  // across, inside
                           {{10 + 1.414f - 2.2f * d, 1.414f + 2.2f * d}, false}, // across, outside
                           {{10 + 3, 0}, false},                                 // the unturned box's corner
                       });
}

// The offset is stretched along x as well, from 1 to 3, which moves the centre from 5 to 8. The
// probe at (8, 7.9) would fail on an ellipse, whose height would still be 1.
TEST_F(PhysicsFixture, CircleStaysRoundUnderUnevenScale) {
    auto* c = add<CircleCollider2D>("coin", {5, 5, 0});
    c->radius = 1;
    c->offset = {1, 0};
    c->transform().localScale = {3, 1, 1}; // the larger scale counts: radius 3 round (8, 5)
    expectProbes(
        *c, {{{8, 5}, true}, {{8, 7.9f}, true}, {{8, 8.1f}, false}, {{10.9f, 5}, true}, {{11.1f, 5}, false}});
}

// The point (1.5, 2) lies between the arms of the U: a bounding box or convex hull would wrongly
// take it in.
TEST_F(PhysicsFixture, ConcavePolygonLeavesItsNotchOut) {
    auto* u = add<PolygonCollider2D>("cup", {0, 0, 0});
    u->points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}; // a U
    expectProbes(*u, {{{0.5f, 2}, true},
                      {{2.5f, 2}, true},
                      {{1.5f, 0.5f}, true},
                      {{1.5f, 2}, false},
                      {{3, 1.5f}, true} /* on an edge */,
                      {{-0.1f, 1}, false},
                      {{1.5f, 3.5f}, false}});
}

// A lower z lies nearer the front, and at equal depth the object later in the tree wins. Switching
// off the component or its whole object takes the collider out of the query, so the next one
// behind it answers.
TEST_F(PhysicsFixture, OverlapPointPrefersTheTopMost) {
    auto* back = add<BoxCollider2D>("back", {0, 0, 5});
    auto* front = add<BoxCollider2D>("front", {0, 0, -1});
    auto* later = add<BoxCollider2D>("later", {0, 0, 5}); // same depth as back, later in the tree
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), front);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{front, later, back}));
    front->setEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), later);
    later->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), back);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
}

TEST_F(PhysicsFixture, ZeroLengthRayFindsWhatLiesUnderThePoint) {
    auto* monster = add<CircleCollider2D>("monster", {2, 0, 0}, "Monster");
    // A ray loses its length in two ways, by a zero direction or by a zero distance, and both must
    // act as a point test without dividing by that zero.
    for (auto [dir, dist] : {std::pair{Vec2{0, 0}, 100.f}, std::pair{Vec2{1, 0}, 0.f}}) {
        RaycastHit2D hit = Physics2D::Raycast({2.2f, 0.1f}, dir, dist);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, monster);
        EXPECT_TRUE(hit.collider->CompareTag("Monster"));
        EXPECT_EQ(hit.distance, 0);
        EXPECT_FALSE(Physics2D::Raycast({5, 5}, dir, dist));
    }
}

TEST_F(PhysicsFixture, RayHitsTheNearestShapeOnItsWay) {
    auto* farBox = add<BoxCollider2D>("far", {10, 0, 0});
    farBox->size = {2, 2};
    auto* nearCircle = add<CircleCollider2D>("near", {5, 0, 0});
    // With its default radius of 0.5 the circle at x = 5 is met at 4.5. The normal points back
    // towards the start of the ray.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearCircle);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    // At height 0.8 the ray clears the circle but not the box, which reaches up to 1 and begins at
    // x = 9.
    hit = Physics2D::Raycast({0, 0.8f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, farBox) << "passes above the circle";
    EXPECT_NEAR(hit.point.x, 9, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0})) << "wrong way";
    // A start within a shape counts as a hit at distance 0, not at the side where the ray leaves
    // it.
    hit = Physics2D::Raycast({10, 0.5f}, {0, 1}, 3);
    EXPECT_EQ(hit.collider, farBox) << "starts inside";
    EXPECT_EQ(hit.distance, 0);
}
