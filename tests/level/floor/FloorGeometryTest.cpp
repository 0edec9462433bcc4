/*
 * Checks the step that turns a list of floor values into drawable parts: an inner mesh for plain
 * cells, an outline mesh for border cells, and the atlas the outline samples. FloorGeometry::Build
 * takes the map sizes, the values and the outline pictures, and leaves a part unset when it has
 * nothing to draw. The tests compare quad counts, texture coordinates and log messages, with most
 * floors drawn as text by floortest::Draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "level/floor/FloorGeometry.h"
#include "tests/level/floor/FloorTestGrids.h"

using engine::AtlasSize;
using game::FloorGeometry;

namespace {

// Tile() is used as an index into the atlas rectangles, so there must be a picture for each number
// it can give on these floors.
const std::vector<AtlasSize> kOutlinePictures(4, AtlasSize{64, 64});

}  // namespace

TEST(FloorGeometryTest, EachMeshKindOnlyWhenItHasSomethingToDraw) {
    struct Case {
        const char* name;
        std::vector<std::string> floor;
        int innerQuads;    // -1: no inner mesh
        int outlineQuads;  // -1: no outline mesh and no atlas
    };
    // The L-shape has 5 + 5 + 5 + 3 + 3 = 21 cells. Five are plain and merge into two boxes, and
    // the other 16 get one outline quad each.
    const std::vector<Case> cases{
        {"no floor values", {}, -1, -1},
        {"only empty cells", {"...", "..."}, -1, -1},
        {"three by three", {"###", "###", "###"}, 1, 8},
        {"no plain cell", {"##", "##"}, -1, 4},
        {"corridor has no outline", {"#", "#", "#", "#", "#"}, 1, -1},
        {"L-shape", {"#####", "#####", "#####", "###..", "###.."}, 2, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        floortest::Drawn d = floortest::Draw(c.floor);
        FloorGeometry g = FloorGeometry::Build(d.mapX, d.mapZ, d.floors, kOutlinePictures);
        // Asserted, so the block below is entered only with a count of zero or more. A count of -1
        // would wrap in the unsigned product.
        ASSERT_EQ(g.inplane.has_value(), c.innerQuads >= 0);
        if (g.inplane) {
            EXPECT_EQ(g.inplane->vertices.size(), 4u * c.innerQuads);
            EXPECT_EQ(g.inplane->triangles.size(), 6u * c.innerQuads);
        }
        ASSERT_EQ(g.outline.has_value(), c.outlineQuads >= 0);
        EXPECT_EQ(g.atlas.has_value(), c.outlineQuads >= 0);
        if (g.outline) {
            EXPECT_EQ(g.outline->vertices.size(), 4u * c.outlineQuads);
            // The atlas has a rectangle for every picture passed in, whether or not a tile on this
            // floor uses it.
            EXPECT_EQ(g.atlas->rects.size(), kOutlinePictures.size());
        }
    }
}

TEST(FloorGeometryTest, OutlineCoordinatesStayInsideTheirTileRectangle) {
    floortest::Drawn d = floortest::Draw({"####", "####", "##..", "##.."});
    // A second grid from the same values gives the tiles in the order Build used, so tile k
    // belongs to outline quad k.
    game::FloorGrid grid = game::FloorGrid::Build(d.mapX, d.mapZ, d.floors);
    std::vector<game::OutLineInfor> tiles = grid.GetFloorOutLine(0);
    FloorGeometry g = FloorGeometry::Build(d.mapX, d.mapZ, d.floors, kOutlinePictures);
    ASSERT_TRUE(g.outline && g.atlas);
    ASSERT_EQ(g.outline->uvs.size(), 4 * tiles.size());
    for (size_t k = 0; k < tiles.size(); ++k) {
        SCOPED_TRACE(k);
        const engine::AtlasRect& r = g.atlas->rects[tiles[k].Tile()];
        EXPECT_GT(r.xMax, r.xMin);
        for (int i = 0; i < 4; ++i) {
            // Each quad owns four coordinates in a row, so tile k has entries 4k to 4k + 3.
            const engine::Vector2& uv = g.outline->uvs[4 * k + i];
            EXPECT_TRUE(uv.x >= r.xMin && uv.x <= r.xMax && uv.y >= r.yMin && uv.y <= r.yMax);
        }
    }
}

TEST(FloorGeometryTest, BadSizesLogAndBuildWhatFits) {
    engine::LogCapture log;
    // Nine values for a 2 x 2 grid: the four that fit form four outer corners.
    std::vector<int> floors(9, 0);
    FloorGeometry g = FloorGeometry::Build(2, 2, floors, kOutlinePictures, "m2");
    EXPECT_TRUE(log.Contains("map 'm2' floor"));
    EXPECT_FALSE(g.inplane);
    ASSERT_TRUE(g.outline);
    EXPECT_EQ(g.outline->vertices.size(), 16u);

    log.Clear();
    // A depth of zero leaves no cells, so all nine values are unusable and no part is built.
    FloorGeometry none = FloorGeometry::Build(3, 0, floors, kOutlinePictures, "m3");
    EXPECT_TRUE(log.Contains("map 'm3' floor"));
    EXPECT_FALSE(none.inplane || none.outline || none.atlas);
}
