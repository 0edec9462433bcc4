/*
 * Checks how boxes and outline tiles become quads, and how quads become a mesh the renderer shows
 * from above. PlanMash builds one quad from a centre, a number of quarter turns, a width and a
 * depth. InnerQuads and OutlineQuads make lists of them, Assemble joins a list into shared arrays,
 * and ToMesh turns those arrays into an engine mesh or refuses them. Positions are compared with a
 * small tolerance, while indexes must match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "level/floor/FloorMesh.h"

using engine::AtlasRect;
using engine::Vector2;
using engine::Vector3;
using game::FloorMesh;
using game::MeshArrays;
using game::OutLineInfor;
using game::PlanMash;
using game::Rect3Int;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

// Signed area of a triangle projected on the floor plane seen from above. Looking down -y in
// the left-handed world, +x is to the right and +z is up the screen, so a negative area is a
// clockwise turn: a front face for the renderer.
float AreaSeenFromAbove(Vector3 a, Vector3 b, Vector3 c) {
    // For example, going from the origin to z = 1 and then to x = 1 turns clockwise and gives (0 *
    // 0 - 1 * 1) / 2 = -0.5.
    return ((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x)) / 2;
}

}  // namespace

TEST(FloorMeshTest, QuadCornersAndTextureCoordinates) {
    // The first argument is the centre, so corner 0 is half the size away: 2 + 1 = 3 and 2.5 + 1.5
    // = 4.
    PlanMash plain = PlanMash::Plain({2, 0.05f, 2.5f}, 0, 2, 3);
    const Vector3 corners[4] = {{3, 0.05f, 4}, {1, 0.05f, 1}, {1, 0.05f, 4}, {3, 0.05f, 1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(plain.vertices[i], corners[i]);
        // A plain quad takes its texture coordinates from its world x and z, so the pattern runs
        // on across neighbouring quads whatever their size.
        ExpectNear(plain.uvs[i], {corners[i].x, corners[i].z});
    }
    // Corners 0 and 1 lie on one diagonal, which both triangles share. The second one starts at 1
    // so that it turns the same way as the first.
    EXPECT_EQ(plain.tris, (std::array<uint32_t, 6>{0, 1, 2, 1, 0, 3}));

    PlanMash atlas = PlanMash::Atlas({0.5f, 0.05f, 0.5f}, 0, 1, 1, AtlasRect{0.25f, 0.5f, 0.75f, 1});
    // Corner 0 takes the maximum of both axes and corner 1 the minimum, in the same corner order
    // as the positions.
    const Vector2 uvs[4] = {{0.75f, 1}, {0.25f, 0.5f}, {0.25f, 1}, {0.75f, 0.5f}};
    for (int i = 0; i < 4; ++i) ExpectNear(atlas.uvs[i], uvs[i]);
}

TEST(FloorMeshTest, QuarterTurnsMatchEngineYaw) {
    // The three parts differ in size and one is negative, so a swapped axis or a wrong sign shows
    // up.
    const Vector3 v{0.5f, 0.25f, -1.5f};
    // The range covers negative turns and more than a full circle: -5 must give the same as 3.
    for (int turns = -5; turns <= 5; ++turns) {
        SCOPED_TRACE(turns);
        ExpectNear(game::TurnQuarters(v, turns), engine::Quaternion::AngleAxis(90.0f * turns, Vector3::up()) * v);
    }
    // One turn takes corner 0 of a unit tile from (+x, +z) to (+x, -z).
    ExpectNear(PlanMash::Atlas({0.5f, 0, 0.5f}, 1, 1, 1, {}).vertices[0], {1, 0, 0});
}

TEST(FloorMeshTest, AssemblyOffsetsIndexesByFourPerQuad) {
    std::vector<PlanMash> quads{PlanMash::Plain({0, 0, 0}, 0, 1, 1), PlanMash::Plain({5, 0, 5}, 0, 1, 1),
                                PlanMash::Plain({9, 0, 9}, 2, 1, 1)};
    // Each quad uses the pattern 0 1 2 1 0 3 plus four times its position in the list, so the
    // second starts at 4. The third quad is turned, which moves its corners but leaves the pattern
    // alone.
    MeshArrays arrays = FloorMesh::Assemble(quads);
    ASSERT_EQ(arrays.vertices.size(), 12u);
    ASSERT_EQ(arrays.uvs.size(), 12u);
    EXPECT_EQ(arrays.triangles,
              (std::vector<uint32_t>{0, 1, 2, 1, 0, 3, 4, 5, 6, 5, 4, 7, 8, 9, 10, 9, 8, 11}));
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) ExpectNear(arrays.vertices[4 * k + i], quads[k].vertices[i]);
    EXPECT_TRUE(FloorMesh::Assemble({}).vertices.empty());
}

TEST(FloorMeshTest, InnerQuadsCoverTheirBoxesAtSurfaceHeight) {
    const std::vector<Rect3Int> rects{{{1, 0, 1}, {5, 0, 1}}, {{2, 0, 3}, {3, 0, 6}}, {{0, 0, 0}, {0, 0, 0}}};
    std::vector<PlanMash> quads = FloorMesh::InnerQuads(rects);
    ASSERT_EQ(quads.size(), rects.size());
    for (size_t k = 0; k < rects.size(); ++k) {
        SCOPED_TRACE(k);
        // The limits start far beyond the opposite ends, so the first vertex replaces all four.
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (const Vector3& v : quads[k].vertices) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
            EXPECT_FLOAT_EQ(v.y, 0.05f);
        }
        EXPECT_FLOAT_EQ(minX, static_cast<float>(rects[k].start.x));
        // The end cell is inclusive and one unit wide, so a box from 1 to 5 reaches x = 6.
        EXPECT_FLOAT_EQ(maxX, static_cast<float>(rects[k].end.x + 1));
        EXPECT_FLOAT_EQ(minZ, static_cast<float>(rects[k].start.z));
        EXPECT_FLOAT_EQ(maxZ, static_cast<float>(rects[k].end.z + 1));
    }
}

TEST(FloorMeshTest, OutlineQuadsUseTheirTileRectangleAndTurn) {
    const std::vector<AtlasRect> rects{{0, 0, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}, {0, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 1, 1}};
    const std::vector<OutLineInfor> tiles{{{2, 0, 1}, 12}, {{0, 0, 0}, 31}, {{4, 0, 4}, 3}};
    std::vector<PlanMash> quads = FloorMesh::OutlineQuads(tiles, rects);
    ASSERT_EQ(quads.size(), tiles.size());
    for (size_t k = 0; k < tiles.size(); ++k) {
        SCOPED_TRACE(k);
        // A state splits into turns and tile: 12 is one turn of tile 2. The quad's centre is half
        // a unit in from the cell's position, so cell (2, 0, 1) has its centre at x 2.5 and z 1.5.
        PlanMash expected = PlanMash::Atlas(static_cast<Vector3>(tiles[k].pos) + Vector3{0.5f, 0.05f, 0.5f},
                                            tiles[k].state / 10, 1, 1, rects[tiles[k].state % 10]);
        for (int i = 0; i < 4; ++i) {
            ExpectNear(quads[k].vertices[i], expected.vertices[i]);
            ExpectNear(quads[k].uvs[i], expected.uvs[i]);
        }
    }

    engine::LogCapture log;
    // With two rectangles only tile 1 has one, and tiles 2 and 3 do not. Their quads are still
    // made, with zero coordinates, so the floor gets no holes.
    std::vector<PlanMash> blank = FloorMesh::OutlineQuads(tiles, std::vector<AtlasRect>(2));
    EXPECT_EQ(log.Count("has no atlas rectangle"), 1) << "logged once per build, not per tile";
    ASSERT_EQ(blank.size(), 3u);
    ExpectNear(blank[0].uvs[0], {0, 0});
}

TEST(FloorMeshTest, FloorFacesUpUnderTheRendererConvention) {
    std::vector<PlanMash> quads = FloorMesh::InnerQuads(std::vector<Rect3Int>{{{1, 0, 1}, {3, 0, 4}}});
    std::vector<OutLineInfor> tiles;
    // Gives the states 2, 12, 22 and 32, the same edge tile in all four turns, because a turn must
    // not change which side faces up.
    for (int turns = 0; turns < 4; ++turns) tiles.push_back({{turns, 0, 0}, 2 + 10 * turns});
    std::vector<PlanMash> outline = FloorMesh::OutlineQuads(tiles, std::vector<AtlasRect>(4));
    quads.insert(quads.end(), outline.begin(), outline.end());

    MeshArrays arrays = FloorMesh::Assemble(quads);
    for (size_t t = 0; t < arrays.triangles.size(); t += 3) {
        SCOPED_TRACE(t / 3);
        const Vector3& a = arrays.vertices[arrays.triangles[t]];
        const Vector3& b = arrays.vertices[arrays.triangles[t + 1]];
        const Vector3& c = arrays.vertices[arrays.triangles[t + 2]];
        EXPECT_LT(AreaSeenFromAbove(a, b, c), 0) << "clockwise seen from above";
    }
    auto mesh = FloorMesh::ToMesh(arrays, "inplane");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), "inplane");
    // One inner quad and four outline quads make five, and so ten triangles.
    EXPECT_EQ(mesh->triangleCount(), static_cast<int>(quads.size() * 2));
    for (const engine::MeshVertex& v : mesh->vertices()) ExpectNear(v.normal, Vector3::up());
    // The mesh keeps the vertex order of the arrays, so index i means the same corner in both.
    for (size_t i = 0; i < arrays.uvs.size(); ++i) ExpectNear(mesh->vertices()[i].uv, arrays.uvs[i]);
}

TEST(FloorMeshTest, InconsistentArraysGiveNoMesh) {
    MeshArrays good = FloorMesh::Assemble(std::vector<PlanMash>{PlanMash::Plain({}, 0, 1, 1)});
    MeshArrays fewerUvs = good;
    fewerUvs.uvs.pop_back();
    MeshArrays badIndex = good;
    // The arrays hold four vertices, so 9 points past the end. The other bad copy has three
    // texture coordinates for four vertices.
    badIndex.triangles[4] = 9;
    for (const MeshArrays* bad : {&fewerUvs, &badIndex}) {
        engine::LogCapture log;
        EXPECT_EQ(FloorMesh::ToMesh(*bad, "outline"), nullptr);
        // The message must carry the mesh name, which tells which part of the floor was refused.
        EXPECT_TRUE(log.Contains("'outline'"));
    }
}
