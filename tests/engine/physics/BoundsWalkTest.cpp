/*
 * Checks engine::BoxesMeet against Bullet's Intersect on axis-aligned boxes, with each expected
 * answer also written out in the table.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/BoundsWalk.h"

namespace physics_test {
namespace {

btDbvtAabbMm Box(btVector3 lo, btVector3 hi) { return btDbvtAabbMm::FromMM(lo, hi); }

TEST(BoundsWalkTest, BoxesMeetAnswersAsBulletsIntersect) {
    // Ordered comparisons with NaN are false, so a box with even one NaN bound must count as
    // meeting nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const btDbvtAabbMm unit = Box({0, 0, 0}, {1, 1, 1});
    struct Case {
        const char* name;
        btDbvtAabbMm other;
        bool meet;
    };
    const Case cases[] = {
        {"inside", Box({0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}), true},
        {"around", Box({-1, -1, -1}, {2, 2, 2}), true},
        {"corner touch", Box({1, 1, 1}, {2, 2, 2}), true},
        {"apart on x", Box({1.01f, 0, 0}, {2, 1, 1}), false},
        {"apart on y", Box({0, -2, 0}, {1, -0.01f, 1}), false},
        {"apart on z", Box({0, 0, 1.01f}, {1, 1, 2}), false},
        {"apart on x and z only", Box({2, 0, 2}, {3, 1, 3}), false},
        {"nan low bound", Box({nan, 0, 0}, {1, 1, 1}), false},
        {"nan high bound", Box({0, 0, 0}, {1, 1, nan}), false},
    };
    for (const Case& c : cases) {
        // Both argument orders are tried, because a wrong comparison on one side could go
        // unnoticed when the unit box always comes first.
        EXPECT_EQ(engine::BoxesMeet(unit, c.other), c.meet) << c.name;
        EXPECT_EQ(engine::BoxesMeet(c.other, unit), c.meet) << c.name;
        EXPECT_EQ(Intersect(unit, c.other), c.meet) << c.name << " (Bullet)";
    }
}

}  // namespace
}  // namespace physics_test
