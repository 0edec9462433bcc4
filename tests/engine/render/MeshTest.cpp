/*
 * Checks the built-in primitive meshes, meshes made from given vertices, and the reduced versions
 * a mesh offers for drawing. Primitives are held to formulas in the segment and ring counts, to
 * their extents and to their winding, which decides the side that is drawn. Further tests cover
 * sharing by type and size, the rejection of bad indices, the coarser cuts chosen by size on
 * screen, and the merging of vertices that differ only in texture coordinates. Meshes are compared
 * by pointer where sharing matters and by content where a different mesh is expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"

using namespace engine;

namespace {

constexpr int S = primitives::kSegments;
constexpr int R = primitives::kRings;

struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    size_t vertices;
    int triangles;
    Vector3 halfExtent;  // the mesh spans -halfExtent..halfExtent
};

// A sphere has R + 1 rows of S + 1 vertices, the seam column being there twice. Its two polar
// bands give S triangles each and the other R - 2 bands 2 * S, together 2 * S * (R - 1). A capsule
// has one more row and so one more band. A cylinder has two side rows of S + 1 and two caps of a
// centre and S + 1 rim vertices; the side gives 2 * S triangles and the caps S each.
const PrimitiveCase kCases[] = {
    {PrimitiveType::Box, "Box", 24, 12, {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Sphere, "Sphere", (R + 1) * (S + 1), 2 * S * (R - 1), {0.5f, 0.5f, 0.5f}},
    {PrimitiveType::Capsule, "Capsule", (R + 2) * (S + 1), 2 * S * R, {0.5f, 1, 0.5f}},
    {PrimitiveType::Cylinder, "Cylinder", 2 * (S + 1) + 2 * (S + 2), 4 * S, {0.5f, 1, 0.5f}},
    {PrimitiveType::Quad, "Quad", 4, 2, {0.5f, 0.5f, 0}},
};

// The length is twice the triangle's area, so zero means a degenerate triangle; the direction
// depends on the order of the corners, so swapping two of them flips it.
Vector3 FaceCross(const Mesh& m, int t) {
    const auto& v = m.vertices();
    const auto& i = m.indices();
    Vector3 a = v[i[3 * t]].position, b = v[i[3 * t + 1]].position, c = v[i[3 * t + 2]].position;
    return Vector3::Cross(b - a, c - a);
}

}  // namespace

TEST(MeshTest, PrimitivesHaveExpectedShapeUnitNormalsAndFrontFacesOutward) {
    for (const PrimitiveCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<const Mesh> m = Mesh::Primitive(c.type);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name(), c.name);
        EXPECT_EQ(m->vertices().size(), c.vertices);
        EXPECT_EQ(m->triangleCount(), c.triangles);
        // Starts inside out, so that the first vertex replaces both bounds.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& v : m->vertices()) {
            EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-5f);
            lo = Vector3::Min(lo, v.position);
            hi = Vector3::Max(hi, v.position);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(hi[k], c.halfExtent[k], 1e-5f);
            EXPECT_NEAR(lo[k], -c.halfExtent[k], 1e-5f);
        }
        // Clockwise seen from the front means, in this left-handed world, that Cross(b - a, c - a)
        // points along the front normal; for these convex shapes the front is the outside.
        for (int t = 0; t < m->triangleCount(); ++t) {
            Vector3 cross = FaceCross(*m, t);
            const auto& i = m->indices();
            // The sum is not normalised, because only the sign of its dot product with the cross
            // product counts.
            Vector3 n = m->vertices()[i[3 * t]].normal + m->vertices()[i[3 * t + 1]].normal +
                        m->vertices()[i[3 * t + 2]].normal;
            ASSERT_GT(cross.magnitude(), 0) << "degenerate triangle " << t;
            ASSERT_GT(Vector3::Dot(cross, n), 0) << "triangle " << t << " winds the wrong way";
            // The quad lies in the plane z = 0 through the origin, so its triangle centres are at
            // right angles to the face normal and the dot product below would be 0.
            if (c.type == PrimitiveType::Quad) continue;
            // The solids are convex and centred on the origin, so the direction from there to a
            // triangle's centre points outward.
            Vector3 centre = (m->vertices()[i[3 * t]].position + m->vertices()[i[3 * t + 1]].position +
                              m->vertices()[i[3 * t + 2]].position) / 3;
            ASSERT_GT(Vector3::Dot(cross, centre), 0) << "triangle " << t << " faces inward";
        }
    }
}

TEST(MeshTest, QuadFacesMinusZAndWindsClockwiseOnScreenSeenFromThere) {
    std::shared_ptr<const Mesh> q = Mesh::Primitive(PrimitiveType::Quad);
    for (const MeshVertex& v : q->vertices()) EXPECT_EQ(v.normal, Vector3(0, 0, -1));
    // A viewer on the -z side looking along +z has +x to the right and +y up.
    for (int t = 0; t < q->triangleCount(); ++t) {
        const auto& i = q->indices();
        Vector2 a = q->vertices()[i[3 * t]].position.xy(), b = q->vertices()[i[3 * t + 1]].position.xy(),
                c = q->vertices()[i[3 * t + 2]].position.xy();
        // This is twice the signed area; with x to the right and y up it is negative for clockwise
        // corners.
        float signedArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_LT(signedArea, 0) << "triangle " << t << " is counter-clockwise";
    }
    // uv (0, 0) is the bottom-left corner.
    for (const MeshVertex& v : q->vertices()) EXPECT_EQ(v.uv, Vector2(v.position.x + 0.5f, v.position.y + 0.5f));
}

TEST(MeshTest, PrimitivesAreSharedAndSizedCopiesKeepUnitNormals) {
    // Comparing the shared pointers shows that both calls answer one mesh, not two equal ones.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Sphere), Mesh::Primitive(PrimitiveType::Sphere));
    auto flat = Mesh::Primitive(PrimitiveType::Sphere, {2, 0.5f, 2});
    EXPECT_NE(flat, Mesh::Primitive(PrimitiveType::Sphere));
    EXPECT_EQ(flat, Mesh::Primitive(PrimitiveType::Sphere, {2, 0.5f, 2}));
    float top = 0;
    // Uneven scaling would change the length of normals if they were only multiplied by the size.
    // The height of 0.5 puts the top at 0.25.
    for (const MeshVertex& v : flat->vertices()) {
        EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-5f);
        top = std::max(top, v.position.y);
    }
    EXPECT_NEAR(top, 0.25f, 1e-5f);
}

TEST(MeshTest, CreateChecksIndicesAndFillsMissingNormals) {
    // The normals are left at zero for Create to fill in. The edges from the first corner are +z
    // and +x, and their cross product is +y, hence up.
    std::vector<MeshVertex> floor = {{{0, 0, 0}, {}, {0, 0}, Color::white()},
                                     {{0, 0, 1}, {}, {0, 1}, Color::white()},
                                     {{1, 0, 0}, {}, {1, 0}, Color::red()}};
    auto m = Mesh::Create("floor", floor, {0, 1, 2});
    ASSERT_TRUE(m);
    for (const MeshVertex& v : m->vertices()) EXPECT_EQ(v.normal, Vector3::up());
    EXPECT_EQ(m->vertices()[2].color, Color::red());

    struct Bad {
        std::vector<uint32_t> indices;
        const char* log;
    };
    for (const Bad& b : {Bad{{0, 1}, "not a multiple of 3"}, Bad{{0, 1, 3}, "index 3 is past"}}) {
        // A new capture for each case keeps the message of the first from satisfying the second.
        LogCapture log;
        EXPECT_FALSE(Mesh::Create("broken", floor, b.indices));
        EXPECT_TRUE(log.Contains(b.log)) << b.log;
    }
}

TEST(MeshTest, SmallCurvedPrimitivesAreCutCoarserButKeepTheirSize) {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        auto small = Mesh::Primitive(type, {0.2f, 0.2f, 0.2f});
        auto large = Mesh::Primitive(type, {0.6f, 0.6f, 0.6f});
        EXPECT_LE(small->triangleCount() * 2, large->triangleCount());
        float reach = 0;
        // The coarser cut must still have vertices at the full radius in x, half of 0.2.
        for (const MeshVertex& v : small->vertices()) reach = std::max(reach, std::abs(v.position.x));
        EXPECT_NEAR(reach, 0.1f, 1e-5f);
    }
}

// A curved primitive drawn small takes a coarser cut of itself once the coarser outline strays by
// less than a pixel; the cut keeps its size, and shapes without curves always answer themselves.
TEST(MeshTest, CurvedPrimitivesDrawnSmallTakeACoarserCut) {
    struct Case {
        PrimitiveType type;
        float size;
        // Radius on screen in pixels, which turns the straying fractions below into pixels. At 16,
        // ten sides stray by 0.78 and eight by 1.22, so {10, 6} is the coarsest cut under one
        // pixel. At 25, twelve sides stray by 0.85 and ten by 1.22.
        float pixelRadius;
        primitives::Detail cut;  // of the cut chosen; 0 segments: the mesh itself
    };
    const primitives::Detail itself{0, 0};
    // A polygon of n sides strays by r (1 - cos(pi / n)): 0.019 r for 16, 0.034 r for 12, 0.049 r
    // for 10, 0.076 r for 8, 0.134 r for 6 and 0.293 r for 4.
    const Case cases[] = {
        {PrimitiveType::Sphere, 1, 400, itself},  // large on screen: the full cut
        {PrimitiveType::Sphere, 1, 40, {16, 8}},
        {PrimitiveType::Sphere, 1, 25, primitives::kCoarse},
        {PrimitiveType::Sphere, 1, 16, {10, 6}},
        {PrimitiveType::Sphere, 1, 10, {8, 4}},
        {PrimitiveType::Sphere, 1, 5, primitives::kTiny},
        {PrimitiveType::Sphere, 1, 3, primitives::kDot},
        {PrimitiveType::Sphere, 1, 0.5f, primitives::kDot},  // nothing coarser
        {PrimitiveType::Sphere, 0.2f, 25, itself},  // already coarse
        {PrimitiveType::Sphere, 0.2f, 16, {10, 6}},
        {PrimitiveType::Sphere, 0.2f, 5, primitives::kTiny},
        {PrimitiveType::Cylinder, 1, 5, primitives::kTiny},
        {PrimitiveType::Cylinder, 1, 10, {8, 4}},
        {PrimitiveType::Capsule, 1, 16, {10, 6}},
        {PrimitiveType::Capsule, 1, 10, {8, 4}},
        {PrimitiveType::Capsule, 0.2f, 3, primitives::kDot},
        {PrimitiveType::Cylinder, 0.2f, 3, primitives::kDot},
        {PrimitiveType::Box, 1, 1, itself},
        {PrimitiveType::Quad, 1, 1, itself},
    };
    for (const Case& c : cases) {
        auto mesh = Mesh::Primitive(c.type, {c.size, c.size, c.size});
        const auto& cut = mesh->ForPixelRadius(mesh, c.pixelRadius);
        if (c.cut.segments == 0) {
            EXPECT_EQ(cut, mesh) << static_cast<int>(c.type) << " at " << c.pixelRadius;
            continue;
        }
        // Built without the case's size, so only the vertex count and the indices can be compared;
        // the radius check covers the scale.
        const primitives::Geometry expected = primitives::Build(c.type, c.cut);
        ASSERT_EQ(cut->vertices().size(), expected.vertices.size()) << static_cast<int>(c.type) << " at " << c.pixelRadius;
        EXPECT_EQ(cut->indices(), expected.indices) << static_cast<int>(c.type) << " at " << c.pixelRadius;
        EXPECT_NEAR(cut->radius(), mesh->radius(), 1e-4f);
    }
    // A mesh made from given vertices has no coarser cut, however small it is drawn.
    auto made = Mesh::Create("made", {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}}, {0, 1, 2});
    EXPECT_EQ(made->ForPixelRadius(made, 0.1f), made);
}

// Drawn without a picture, a curved primitive's cut loses the copies its seam and poles keep only
// for texture coordinates: fewer vertices, the same triangles corner for corner. A box has none.
TEST(MeshTest, WithoutAPictureSeamAndPoleCopiesAreOne) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        size_t vertices;  // of the full cut without its copies
    };
    // Merging leaves a sphere R - 1 rings of S and two poles, and a capsule R rings and two poles.
    // A cylinder keeps four rings, since side and cap normals differ along each rim, and two cap
    // centres. A box keeps all 24 for the same reason: its faces meet with different normals.
    const Case cases[] = {
        {PrimitiveType::Sphere, {1, 1, 1}, static_cast<size_t>(S * (R - 1) + 2)},
        {PrimitiveType::Capsule, {1, 3, 1}, static_cast<size_t>(S * R + 2)},
        {PrimitiveType::Cylinder, {2, 1, 2}, static_cast<size_t>(S * 4 + 2)},
        {PrimitiveType::Box, {1, 1, 1}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::shared_ptr<const Mesh> mesh = Mesh::Primitive(c.type, c.size);
        const std::shared_ptr<const Mesh>& plain = mesh->WithoutPicture(mesh);
        EXPECT_EQ(plain->vertices().size(), c.vertices);
        ASSERT_EQ(plain->indices().size(), mesh->indices().size());
        for (size_t i = 0; i < mesh->indices().size(); ++i) {
            // Vertex numbers differ between the two meshes, so corners are matched by their place
            // in the index list.
            const MeshVertex& a = mesh->vertices()[mesh->indices()[i]];
            const MeshVertex& b = plain->vertices()[plain->indices()[i]];
            ASSERT_LT((a.position - b.position).magnitude(), 1e-5f) << "corner " << i;
            ASSERT_LT((a.normal - b.normal).magnitude(), 1e-5f) << "corner " << i;
        }
    }
}
