/*
 * Checks that the build cache hands out one shared mesh for equal input, a separate one for any
 * input that differs, and drops the mesh used longest ago when full. Identity is tested by
 * comparing the returned pointers: the same pointer means the mesh was kept, another means it was
 * built. Layout supplies a fresh copy of the same sources on each call, so a match can only come
 * from their values. Where the answers themselves matter, they are compared bit by bit with a mesh
 * built without the cache.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/nav/NavMeshBuildCache.h"
#include "engine/nav/NavMeshBuilder.h"

using namespace engine;

namespace {

const Vector3 kBoundsCenter{0, 0, 0};
const Vector3 kBoundsSize{200, 4, 200};

// A floor with a blocking wall across it and a walkable ramp quad: one source of each kind.
std::vector<NavMeshBuildSource> Layout() {
    // Spans x from 12 to 16, apart from the floor that ends at x = 10, so it forms its own piece
    // of the mesh.
    NavMeshBuildSource quad;
    quad.shape = NavMeshBuildSource::Shape::Mesh;
    quad.position = {14, 0, 0};
    quad.vertices = {{2, 0, 2}, {-2, 0, -2}, {-2, 0, 2}, {2, 0, -2}};
    quad.indices = {0, 1, 2, 1, 0, 3};
    // The order is fixed, since the changes below pick sources by index: 0 the floor, 1 the wall,
    // 2 the quad. The wall is 12 long on a floor 20 wide, which leaves about 4 units open at
    // either end for a path to go round.
    return {NavMeshBuildSource::Box({0, -0.5f, 0}, {20, 1, 20}),
            NavMeshBuildSource::Box({0, 1, 0}, {1, 2, 12}, Quaternion::identity(), NavArea::kNotWalkable), quad};
}

// Compares the bits of each number, so 0.0 and -0.0 count as different although == calls them
// equal.
void ExpectSameBits(Vector3 a, Vector3 b) {
    EXPECT_EQ(std::bit_cast<uint32_t>(a.x), std::bit_cast<uint32_t>(b.x));
    EXPECT_EQ(std::bit_cast<uint32_t>(a.y), std::bit_cast<uint32_t>(b.y));
    EXPECT_EQ(std::bit_cast<uint32_t>(a.z), std::bit_cast<uint32_t>(b.z));
}

}  // namespace

// A kept mesh is shared by every build of exactly the same input, and answers as a new build does.
TEST(NavMeshBuildCacheTest, TheSameInputSharesOneMeshThatAnswersAsANewBuild) {
    NavMeshBuildCache cache;
    const std::shared_ptr<const NavMeshData> first = cache.Build(Layout(), kBoundsCenter, kBoundsSize);
    ASSERT_FALSE(first->empty());
    EXPECT_EQ(cache.Build(Layout(), kBoundsCenter, kBoundsSize), first);
    EXPECT_EQ(cache.size(), 1u);

    // Built directly, so it can't share anything with the cached mesh.
    const std::shared_ptr<const NavMeshData> fresh = NavMeshBuilder::Build(Layout(), kBoundsCenter, kBoundsSize);
    EXPECT_EQ(first->polygonCount(), fresh->polygonCount());
    const std::vector<Vector3> kept = first->FindPath({-5, 0.5f, 0}, {5, 0.5f, 0});
    const std::vector<Vector3> built = fresh->FindPath({-5, 0.5f, 0}, {5, 0.5f, 0});
    // Stops the test on unequal lengths, as the loop below indexes both paths by the first one's
    // size.
    ASSERT_EQ(kept.size(), built.size());
    // A straight path has just its two ends; a third point means it had to turn.
    ASSERT_GT(kept.size(), 2u) << "the path goes round the wall";
    for (size_t i = 0; i < kept.size(); ++i) ExpectSameBits(kept[i], built[i]);
    // Samples over the separate quad, so both pieces of the mesh are compared.
    const std::optional<Vector3> keptSample = first->SamplePosition({14, 1, 1}, 2);
    const std::optional<Vector3> builtSample = fresh->SamplePosition({14, 1, 1}, 2);
    ASSERT_TRUE(keptSample && builtSample);
    ExpectSameBits(*keptSample, *builtSample);
}

// Any one number of the input changed, even only in its bits, is another input with its own mesh;
// the first stays kept.
TEST(NavMeshBuildCacheTest, AnyChangedNumberIsAnotherInput) {
    struct Case {
        const char* changed;
        // Every change receives all four parts of the input and edits only the one it is about.
        std::function<void(std::vector<NavMeshBuildSource>&, Vector3& center, Vector3& size, NavMeshBuildSettings&)>
            change;
    };
    using Sources = std::vector<NavMeshBuildSource>;
    using Settings = NavMeshBuildSettings;
    // The wall's x is already 0, so the zero's sign case changes no value, only a bit: a key
    // compared with == would miss it. Swapping sources or repeating the wall must count as well,
    // even where the walkable surface might come out the same.
    const Case cases[] = {
        {"a position", [](Sources& s, Vector3&, Vector3&, Settings&) { s[1].position.x += 0.25f; }},
        {"zero's sign", [](Sources& s, Vector3&, Vector3&, Settings&) { s[1].position.x = -0.0f; }},
        {"a rotation", [](Sources& s, Vector3&, Vector3&, Settings&) { s[1].rotation = Quaternion::Euler(0, 90, 0); }},
        {"a scale", [](Sources& s, Vector3&, Vector3&, Settings&) { s[2].scale.z = 2; }},
        {"a box size", [](Sources& s, Vector3&, Vector3&, Settings&) { s[0].size.x = 18; }},
        {"a vertex", [](Sources& s, Vector3&, Vector3&, Settings&) { s[2].vertices[0].y = 0.5f; }},
        {"the triangles", [](Sources& s, Vector3&, Vector3&, Settings&) { s[2].indices.resize(3); }},
        {"an area", [](Sources& s, Vector3&, Vector3&, Settings&) { s[0].area = 2; }},
        {"a shape", [](Sources& s, Vector3&, Vector3&, Settings&) { s[2].shape = NavMeshBuildSource::Shape::Box; }},
        {"the order", [](Sources& s, Vector3&, Vector3&, Settings&) { std::swap(s[0], s[2]); }},
        {"one source more", [](Sources& s, Vector3&, Vector3&, Settings&) { s.push_back(s[1]); }},
        {"one source fewer", [](Sources& s, Vector3&, Vector3&, Settings&) { s.pop_back(); }},
        {"the bounds' centre", [](Sources&, Vector3& c, Vector3&, Settings&) { c.y = 0.5f; }},
        {"the bounds' size", [](Sources&, Vector3&, Vector3& z, Settings&) { z.x = 20; }},
        {"the agent", [](Sources&, Vector3&, Vector3&, Settings& t) { t.agentRadius = 0.25f; }},
        {"the voxel", [](Sources&, Vector3&, Vector3&, Settings& t) { t.voxelSize = 0.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        // A new cache for each case, so exactly two meshes are expected at the end.
        NavMeshBuildCache cache;
        const std::shared_ptr<const NavMeshData> first = cache.Build(Layout(), kBoundsCenter, kBoundsSize);
        Sources sources = Layout();
        Vector3 center = kBoundsCenter, size = kBoundsSize;
        Settings settings;
        c.change(sources, center, size, settings);
        const std::shared_ptr<const NavMeshData> other = cache.Build(sources, center, size, settings);
        EXPECT_NE(other, first);
        // The changed input must be kept too, not merely built apart from the first.
        EXPECT_EQ(cache.Build(sources, center, size, settings), other);
        EXPECT_EQ(cache.Build(Layout(), kBoundsCenter, kBoundsSize), first);
        EXPECT_EQ(cache.size(), 2u);
    }
}

// A full cache lets go of the mesh used longest ago; using a mesh keeps it.
TEST(NavMeshBuildCacheTest, AFullCacheDropsTheLeastRecentlyUsed) {
    // Room for two meshes, so the third distinct input forces one out.
    NavMeshBuildCache cache(2);
    // Only x differs between layouts, which is enough to make each a separate input.
    auto layout = [](float x) {
        return std::vector<NavMeshBuildSource>{NavMeshBuildSource::Box({x, -0.5f, 0}, {8, 1, 8})};
    };
    const auto a = cache.Build(layout(0), kBoundsCenter, kBoundsSize);
    const auto b = cache.Build(layout(20), kBoundsCenter, kBoundsSize);
    EXPECT_EQ(cache.Build(layout(0), kBoundsCenter, kBoundsSize), a);  // a is now the most recent
    // The cache holds a and b, with b now used longest ago, so c takes b's place.
    const auto c = cache.Build(layout(40), kBoundsCenter, kBoundsSize);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Build(layout(0), kBoundsCenter, kBoundsSize), a);
    EXPECT_EQ(cache.Build(layout(40), kBoundsCenter, kBoundsSize), c);
    // Has to come last: building b again pushes another mesh out of the full cache, which would
    // spoil the checks of a and c. The test still holds the old b, so its address can't be reused
    // and unequal pointers do prove a new build.
    EXPECT_NE(cache.Build(layout(20), kBoundsCenter, kBoundsSize), b) << "b was dropped and is built anew";
    // Empties the cache only; the meshes the test holds live on through their shared pointers.
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
}
