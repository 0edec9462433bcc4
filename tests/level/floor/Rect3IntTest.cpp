/*
 * Checks the integer boxes used to merge floor cells and the turned size of an item on the floor.
 * The box tests cover size, centre and merging in place, and the footprint test covers quarter
 * turns in both directions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/floor/ItemFootprint.h"
#include "level/floor/Rect3Int.h"

using engine::Vector3Int;
using game::ItemFootprint;
using game::Rect3Int;

TEST(Rect3IntTest, SizeAndCentre) {
    Rect3Int r{{1, 0, 2}, {4, 0, 2}};
    // Both ends belong to the box, so the x size is 4 - 1 + 1 = 4 and an axis with equal ends has
    // size 1.
    EXPECT_EQ(r.RSize(), Vector3Int(4, 1, 1));
    // The centre is the mean of the two end cells, (1 + 4) / 2, with no half cell added.
    EXPECT_FLOAT_EQ(r.RCenter().x, 2.5f);
    EXPECT_FLOAT_EQ(r.RCenter().y, 0);
    EXPECT_FLOAT_EQ(r.RCenter().z, 2);
}

TEST(Rect3IntTest, MergeAcceptsTouchingOrOverlappingAlongOneAxis) {
    struct Case {
        const char* name;
        Rect3Int a, b;
        bool merged;
        Rect3Int result;  // a after the call
    };
    // Boxes join along one axis only if their spans on the other two are equal. Touching means the
    // next cell: an end of 1 meets a start of 2, while a start of 3 leaves a gap.
    const std::vector<Case> cases{
        {"touch along z", {{0, 0, 0}, {0, 0, 1}}, {{0, 0, 2}, {0, 0, 4}}, true, {{0, 0, 0}, {0, 0, 4}}},
        {"touch along z, other first", {{0, 0, 2}, {0, 0, 4}}, {{0, 0, 0}, {0, 0, 1}}, true, {{0, 0, 0}, {0, 0, 4}}},
        {"overlap along z", {{2, 0, 0}, {3, 0, 3}}, {{2, 0, 2}, {3, 0, 5}}, true, {{2, 0, 0}, {3, 0, 5}}},
        {"contained", {{0, 0, 0}, {0, 0, 5}}, {{0, 0, 2}, {0, 0, 3}}, true, {{0, 0, 0}, {0, 0, 5}}},
        {"gap along z", {{0, 0, 0}, {0, 0, 1}}, {{0, 0, 3}, {0, 0, 3}}, false, {{0, 0, 0}, {0, 0, 1}}},
        {"touch along x", {{0, 0, 1}, {1, 0, 3}}, {{2, 0, 1}, {2, 0, 3}}, true, {{0, 0, 1}, {2, 0, 3}}},
        {"gap along x", {{0, 0, 1}, {1, 0, 3}}, {{3, 0, 1}, {3, 0, 3}}, false, {{0, 0, 1}, {1, 0, 3}}},
        {"touch along y", {{1, 0, 1}, {2, 0, 2}}, {{1, 1, 1}, {2, 2, 2}}, true, {{1, 0, 1}, {2, 2, 2}}},
        {"z spans differ", {{0, 0, 0}, {0, 0, 1}}, {{1, 0, 0}, {1, 0, 2}}, false, {{0, 0, 0}, {0, 0, 1}}},
        {"diagonal neighbours", {{0, 0, 0}, {0, 0, 0}}, {{1, 0, 1}, {1, 0, 1}}, false, {{0, 0, 0}, {0, 0, 0}}},
        // Equal boxes match on every axis; z is tried first and leaves the box as it was.
        {"same box", {{1, 0, 1}, {2, 0, 2}}, {{1, 0, 1}, {2, 0, 2}}, true, {{1, 0, 1}, {2, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect3Int a = c.a;
        EXPECT_EQ(a.Merge(c.b), c.merged);
        // Checked after a refusal as well, where the box must be unchanged.
        EXPECT_EQ(a, c.result);
    }
}

TEST(ItemFootprintTest, QuarterTurnsSwapTheFloorExtents) {
    struct Case {
        int turns;
        Vector3Int size, footprint;
    };
    // For extents of one or more, an odd number of turns swaps x and z and an even number keeps
    // them, while the height stays. So -1 acts like 3, and 6 like 2.
    const Case cases[] = {
        {0, {3, 1, 1}, {3, 1, 1}}, {1, {3, 1, 1}, {1, 1, 3}}, {2, {3, 1, 1}, {3, 1, 1}},
        {3, {3, 2, 5}, {5, 2, 3}}, {-1, {3, 2, 5}, {5, 2, 3}}, {6, {4, 1, 2}, {4, 1, 2}},
        {1, {0, 1, 1}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        EXPECT_EQ(ItemFootprint::GetSize(c.turns, c.size), c.footprint);
    }
}
