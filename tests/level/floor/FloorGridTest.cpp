/*
 * Checks how a flat list of floor values becomes a grid, how each cell is classified by its eight
 * neighbours, and how plain cells merge into boxes. Build places the values, FloorState gives a
 * mask of missing neighbours, and GetFloorType turns the cell into a tile type. GetFloorOutLine
 * lists the border tiles and GetRects the merged boxes of type 0 cells. Small floors are drawn as
 * text, where a line is one x and a character one z.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/log/Log.h"
#include "level/floor/FloorGrid.h"
#include "tests/level/floor/FloorTestGrids.h"

using engine::Vector3Int;
using game::FloorGrid;
using game::OutLineInfor;
using game::Rect3Int;
using floortest::Grid;

namespace {

std::string Show(const Vector3Int& v) {
    return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + ")";
}

}  // namespace

TEST(FloorGridTest, FillsCellsXMajorAndReadsOutsideAsEmpty) {
    // 2 x 3 grid: value k lands at (k / 3, 0, k % 3); negative values stay empty whatever they are.
    std::vector<int> floors{0, -5, 7, 3, -1, 0};
    // The -5 must read back as -1, like the cells outside the grid, so callers can't tell an empty
    // cell from a missing one.
    FloorGrid grid = FloorGrid::Build(2, 3, floors);
    EXPECT_EQ(grid.sizeX(), 2);
    EXPECT_EQ(grid.layers(), 1);
    EXPECT_EQ(grid.sizeZ(), 3);
    const std::tuple<int, int, int, int> cases[] = {
        {0, 0, 0, 0}, {0, 0, 1, -1}, {0, 0, 2, 7}, {1, 0, 0, 3}, {1, 0, 1, -1}, {1, 0, 2, 0},
        {-1, 0, 0, -1}, {2, 0, 0, -1}, {0, 0, -1, -1}, {0, 0, 3, -1}, {0, 1, 0, -1}, {0, -1, 0, -1},
    };
    for (auto [x, y, z, value] : cases) {
        SCOPED_TRACE(Show({x, y, z}));
        EXPECT_EQ(grid.GetCubesValue(x, y, z), value);
    }
}

TEST(FloorGridTest, MaskBitsNameEachMissingNeighbour) {
    // In a full 5 x 5 floor the centre misses nothing; removing one neighbour sets exactly its bit.
    const Vector3Int neighbours[8] = {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {2, 0, 3},
                                      {3, 0, 3}, {3, 0, 2}, {3, 0, 1}, {2, 0, 1}};
    std::vector<int> full(25, 0);
    EXPECT_EQ(FloorGrid::Build(5, 5, full).FloorState(2, 0, 2), 0);
    for (int bit = 0; bit < 8; ++bit) {
        SCOPED_TRACE("bit " + std::to_string(bit));
        std::vector<int> floors = full;
        // The list is x-major, so the index is x * 5 + z. For bit 3 the neighbour is (2, 0, 3),
        // index 13, and the expected mask is 8.
        floors[neighbours[bit].x * 5 + neighbours[bit].z] = -1;
        EXPECT_EQ(FloorGrid::Build(5, 5, floors).FloorState(2, 0, 2), 1 << bit);
    }
    FloorGrid lone = Grid({"#"});
    EXPECT_EQ(lone.FloorState(0, 0, 0), 0xFF) << "neighbours outside the grid count as missing";
    // An empty cell gives -1 and not a mask, since 0 already means that no neighbour is missing.
    EXPECT_EQ(Grid({"."}).FloorState(0, 0, 0), -1);
}

// In a state the tens digit is the number of quarter turns and the last digit the tile. The
// corners here are tile 1 and the edges tile 2, each in all four turns: 31 is a corner turned
// three times.
TEST(FloorGridTest, ThreeByThreeHasPlainCentreEdgesAndOuterCorners) {
    FloorGrid grid = Grid({"###", "###", "###"});
    EXPECT_EQ(grid.GetFloorType(1, 0, 1), 0);
    // Listed x-major, then z.
    std::vector<OutLineInfor> expected{
        {{0, 0, 0}, 31}, {{0, 0, 1}, 32}, {{0, 0, 2}, 1},  {{1, 0, 0}, 22},
        {{1, 0, 2}, 2},  {{2, 0, 0}, 21}, {{2, 0, 1}, 12}, {{2, 0, 2}, 11},
    };
    EXPECT_EQ(grid.GetFloorOutLine(0), expected);
    // Both ends of a box are inclusive, so a single cell has equal start and end.
    EXPECT_EQ(grid.GetRects(0), (std::vector<Rect3Int>{{{1, 0, 1}, {1, 0, 1}}}));
}

TEST(FloorGridTest, TileTypesOfShapes) {
    struct Case {
        const char* name;
        std::vector<std::string> floor;
        Vector3Int cell;
        int type;
    };
    // In the L, cell (1, 0, 1) misses only (2, 0, 2), which is bit 4 of the mask, and gets tile 3
    // with one turn, 13. With two opposite diagonals missing the mask is 1 + 16 = 17, which fits
    // no tile and gives 0.
    const std::vector<Case> cases{
        // L-shape: the inner elbow misses only its diagonal.
        {"L elbow", {"####", "####", "##..", "##.."}, {1, 0, 1}, 13},
        // A hole in a 5 x 5 floor: the four diagonal neighbours of the hole are inner corners of
        // all four turns, its side neighbours straight edges.
        {"hole -x-z", {"#####", "#####", "##.##", "#####", "#####"}, {1, 0, 1}, 13},
        {"hole -x+z", {"#####", "#####", "##.##", "#####", "#####"}, {1, 0, 3}, 23},
        {"hole +x+z", {"#####", "#####", "##.##", "#####", "#####"}, {3, 0, 3}, 33},
        {"hole +x-z", {"#####", "#####", "##.##", "#####", "#####"}, {3, 0, 1}, 3},
        {"hole -x", {"#####", "#####", "##.##", "#####", "#####"}, {1, 0, 2}, 12},
        {"hole +z", {"#####", "#####", "##.##", "#####", "#####"}, {2, 0, 3}, 22},
        // A straight edge needs only its side missing; the diagonals beside it may be present.
        {"edge under a notch", {"###", "##.", "###"}, {1, 0, 1}, 2},
        // Shapes that match no tile count as plain floor.
        {"corridor middle", {"#", "#", "#", "#", "#"}, {2, 0, 0}, 0},
        {"corridor end", {"#", "#", "#", "#", "#"}, {0, 0, 0}, 0},
        {"lone cell", {"...", ".#.", "..."}, {1, 0, 1}, 0},
        {"two diagonals missing", {".##", "###", "##."}, {1, 0, 1}, 0},
        {"empty cell", {"#.#"}, {0, 0, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Type 0 therefore covers two situations: a cell with all its neighbours and a cell whose
        // shape has no tile. Both are drawn as plain floor.
        EXPECT_EQ(Grid(c.floor).GetFloorType(c.cell.x, c.cell.y, c.cell.z), c.type);
    }
}

TEST(FloorGridTest, RectsMergePlainCellsGreedily) {
    struct Case {
        const char* name;
        std::vector<std::string> floor;
        std::vector<Rect3Int> rects;
    };
    // In the block the plain cells are x 1 to 3 and z 1 to 4. Each x first gives a strip four
    // cells long, and the three equal strips then join into one box. The boxes are compared as a
    // list, so their order counts too.
    const std::vector<Case> cases{
        // The plain cells of a 7 x 3 floor are a 5 x 1 strip along x; it becomes one box.
        {"strip along x", {"###", "###", "###", "###", "###", "###", "###"}, {{{1, 0, 1}, {5, 0, 1}}}},
        {"strip along z", {"#######", "#######", "#######"}, {{{1, 0, 1}, {1, 0, 5}}}},
        // Columns are built along z first, then whole columns join along x after a restart.
        {"block", {"######", "######", "######", "######", "######"}, {{{1, 0, 1}, {3, 0, 4}}}},
        // A one-cell corridor is plain floor all along.
        {"corridor", {"#", "#", "#", "#", "#"}, {{{0, 0, 0}, {4, 0, 0}}}},
        {"gap keeps two", {"#", ".", "#"}, {{{0, 0, 0}, {0, 0, 0}}, {{2, 0, 0}, {2, 0, 0}}}},
        {"no plain cell", {"##", "##"}, {}},
        {"no floor", {"...", "..."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Grid(c.floor).GetRects(0), c.rects);
    }
}

TEST(FloorGridTest, RectsCoverEveryPlainCellExactlyOnce) {
    // Irregular floors: the boxes must tile the plain cells with no overlap and nothing else.
    const std::vector<std::vector<std::string>> floors{
        {"########", "########", "####.###", "########", "##...###", "########", "########"},
        {".######.", "########", "###..###", "########", "#.######", "########"},
        {"#########", "#########", "###...###", "#########", "#########"},
    };
    for (size_t f = 0; f < floors.size(); ++f) {
        SCOPED_TRACE("floor " + std::to_string(f));
        FloorGrid grid = Grid(floors[f]);
        // One set is filled from the cell types and the other from the boxes, so the boxes are
        // checked against a source other than the merging itself.
        std::set<std::tuple<int, int, int>> plain, covered;
        for (int x = 0; x < grid.sizeX(); ++x)
            for (int z = 0; z < grid.sizeZ(); ++z)
                if (grid.GetFloorType(x, 0, z) == 0) plain.insert({x, 0, z});
        // The loops include the end cell. An insert that finds the cell already present reports
        // false, which means two boxes share it.
        for (const Rect3Int& r : grid.GetRects(0))
            for (int x = r.start.x; x <= r.end.x; ++x)
                for (int y = r.start.y; y <= r.end.y; ++y)
                    for (int z = r.start.z; z <= r.end.z; ++z)
                        EXPECT_TRUE(covered.insert({x, y, z}).second) << "overlap at " << Show({x, y, z});
        // Equal sets rule out both a plain cell left uncovered and a box that reaches over a cell
        // of another type.
        EXPECT_EQ(covered, plain);
        // Without a plain cell both sets would be empty and the comparison would pass without
        // testing anything.
        EXPECT_FALSE(plain.empty());
    }
}

TEST(FloorGridTest, BadSizesLogAndStayInBounds) {
    struct Case {
        const char* name;
        int mapX, mapZ;
        std::vector<int> floors;
        const char* log;  // expected warning text, or null for none
        Vector3Int size;
        int floorCells;
    };
    // In the first row four of six values fit, and one of those is negative, so three floor cells
    // remain. Too few values are accepted silently and the rest of the grid stays empty. A size of
    // 100000 by 100000 is ten billion cells, more than a 32-bit int can hold. With no values at
    // all the size doesn't matter and nothing is logged.
    const std::vector<Case> cases{
        {"longer than grid", 2, 2, {0, 0, 0, -1, 0, 0}, "last 2 are ignored", {2, 1, 2}, 3},
        {"zero depth", 3, 0, {0, 0, 0}, "no floor built", {0, 0, 0}, 0},
        {"zero width", 0, 3, {0, 0, 0}, "no floor built", {0, 0, 0}, 0},
        {"negative size", -2, 4, {0}, "no floor built", {0, 0, 0}, 0},
        {"beyond the cell limit", 100000, 100000, {0}, "no floor built", {0, 0, 0}, 0},
        {"shorter than grid", 2, 2, {0, 0}, nullptr, {2, 1, 2}, 2},
        {"no values, no size", 0, 0, {}, nullptr, {0, 0, 0}, 0},
        {"no values, huge size", 100000, 100000, {}, nullptr, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        FloorGrid grid = FloorGrid::Build(c.mapX, c.mapZ, c.floors, "m1");
        if (c.log) {
            // Counted and not just found, so the same problem is reported once per build.
            EXPECT_EQ(log.Count(c.log), 1);
            EXPECT_TRUE(log.Contains("map 'm1' floor"));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        EXPECT_EQ(Vector3Int(grid.sizeX(), grid.layers(), grid.sizeZ()), c.size);
        int floorCells = 0;
        // The scan goes one cell past each side, so a read outside that returned a floor value
        // would raise the count.
        for (int x = -1; x <= grid.sizeX(); ++x)
            for (int z = -1; z <= grid.sizeZ(); ++z) floorCells += grid.GetCubesValue(x, 0, z) >= 0;
        EXPECT_EQ(floorCells, c.floorCells);
        // The results are not compared here. The calls run both queries on empty and partly filled
        // grids as well.
        grid.GetRects(0);
        grid.GetFloorOutLine(0);
    }
}

TEST(FloorGridTest, LayersOutsideTheGridGiveNothing) {
    FloorGrid grid = Grid({"###", "###", "###"});
    // The argument is the first of three layers. Starting at 1 or at -5 misses layer 0, the only
    // one in this grid. The last value is the largest 32-bit int, where adding the layer count in
    // an int would overflow.
    for (int first : {1, -5, 2147483647}) {
        SCOPED_TRACE(first);
        EXPECT_TRUE(grid.GetRects(first).empty());
        EXPECT_TRUE(grid.GetFloorOutLine(first).empty());
    }
    EXPECT_EQ(grid.GetRects(-1).size(), 1u) << "layer 0 is within three layers of -1";
}
