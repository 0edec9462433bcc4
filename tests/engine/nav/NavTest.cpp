#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"

using namespace engine;

namespace {

// The level's build volume: 200 x 4 x 200 around the origin.
const Vector3 kBoundsCenter{0, 0, 0};
const Vector3 kBoundsSize{200, 4, 200};

// A 20 x 20 floor whose top is at y = 0.
NavMeshBuildSource Floor(Vector3 center = {0, -0.5f, 0}, Vector3 size = {20, 1, 20}) {
    return NavMeshBuildSource::Box(center, size);
}

std::shared_ptr<NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources) {
    return NavMeshBuilder::Build(sources, kBoundsCenter, kBoundsSize);
}

// A two-triangle quad of the given size, wound as the game's floor quads are (front face up).
NavMeshBuildSource Quad(Vector3 center, float size, bool flipped = false) {
    NavMeshBuildSource s;
    s.shape = NavMeshBuildSource::Shape::Mesh;
    s.position = center;
    float h = size * 0.5f;
    s.vertices = {{h, 0, h}, {-h, 0, -h}, {-h, 0, h}, {h, 0, -h}};
    s.indices = flipped ? std::vector<int>{0, 2, 1, 1, 3, 0} : std::vector<int>{0, 1, 2, 1, 0, 3};
    return s;
}

class NavTest : public ::testing::Test {
protected:
    void SetUp() override { NavMesh::RemoveAll(); }
    void TearDown() override { NavMesh::RemoveAll(); }
};

TEST_F(NavTest, SampleFindsTheNearestSurfacePointWithinTheRadius) {
    auto data = Build({Floor()});
    ASSERT_FALSE(data->empty());
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 1));  // nothing added yet

    NavMeshInstance handle = NavMesh::AddNavMeshData(data);
    EXPECT_TRUE(handle.valid());
    std::optional<Vector3> p = NavMesh::SamplePosition({3, 0.8f, -2}, 1);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 3, 1e-3f);
    EXPECT_NEAR(p->z, -2, 1e-3f);
    EXPECT_NEAR(p->y, 0, 0.1f);

    // Beyond the floor's edge (10, kept the agent radius 0.5 and at most a voxel more away from
    // the drop): found only within reach.
    std::optional<Vector3> edge = NavMesh::SamplePosition({11, 0, 0}, 2);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->x, 9.4f, 0.16f);
    EXPECT_FALSE(NavMesh::SamplePosition({11, 0, 0}, 1));
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 0}, 5));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, -1));

    NavMesh::RemoveNavMeshData(handle);
    EXPECT_FALSE(handle.valid());
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 1));
    NavMesh::RemoveNavMeshData(handle);  // twice is harmless
}

TEST_F(NavTest, AWideSampleFindsTheNearestPointNearOrFar) {
    NavMesh::AddNavMeshData(Build({Floor()}));
    struct Case {
        Vector3 point;
        float radius;
        Vector3 expected;
    };
    const Case cases[] = {
        {{3, 0.2f, -2}, 5, {3, 0, -2}},  // on the floor
        {{3, 3, -2}, 5, {3, 0, -2}},     // high above it
        {{11, 0, 0}, 5, {9.4f, 0, 0}},   // beyond its edge
        {{-4, 2.5f, 12}, 5, {-4, 0, 9.4f}},
    };
    for (const Case& c : cases) {
        std::optional<Vector3> p = NavMesh::SamplePosition(c.point, c.radius);
        ASSERT_TRUE(p) << c.point.x << ", " << c.point.y << ", " << c.point.z;
        EXPECT_NEAR(p->x, c.expected.x, 0.16f);
        EXPECT_NEAR(p->y, c.expected.y, 0.1f);
        EXPECT_NEAR(p->z, c.expected.z, 0.16f);
    }
    EXPECT_FALSE(NavMesh::SamplePosition({3, 5.5f, -2}, 5));  // the floor lies beyond the radius
}

TEST_F(NavTest, DataIsQueriedAtThePoseItWasAddedWith) {
    auto data = Build({Floor()});
    NavMeshInstance a = NavMesh::AddNavMeshData(data, {100, 0, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1));
    std::optional<Vector3> p = NavMesh::SamplePosition({105, 0, 3}, 1);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 105, 1e-3f);
    EXPECT_NEAR(p->z, 3, 1e-3f);
    NavMeshInstance b = NavMesh::AddNavMeshData(data);
    EXPECT_NE(a, b);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1));
    EXPECT_FALSE(NavMeshInstance{}.valid());
}

// A long floor (20 along x, 4 along z) added with only a turn, only an offset, both or neither:
// samples and paths are found where the placed floor lies and nowhere else.
TEST_F(NavTest, OnlyTurnedOrOnlyMovedDataIsQueriedWhereItWasPlaced) {
    auto data = Build({Floor({0, -0.5f, 0}, {20, 1, 4})});
    struct Case {
        const char* placed;
        Vector3 position;
        Quaternion rotation;
        Vector3 on, off;  // a point on the placed floor and one on the floor as built
    };
    const Case cases[] = {
        {"neither", {}, Quaternion::identity(), {7, 0.2f, 1}, {0, 0.2f, 7}},
        {"turned", {}, Quaternion::Euler(0, 90, 0), {1, 0.2f, 7}, {7, 0.2f, 1}},
        {"moved", {0, 0, 30}, Quaternion::identity(), {7, 0.2f, 31}, {7, 0.2f, 1}},
        {"both", {30, 0, 0}, Quaternion::Euler(0, 90, 0), {31, 0.2f, -7}, {7, 0.2f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        NavMesh::RemoveAll();
        NavMesh::AddNavMeshData(data, c.position, c.rotation);
        const std::optional<Vector3> on = NavMesh::SamplePosition(c.on, 0.5f);
        ASSERT_TRUE(on);
        EXPECT_NEAR(on->x, c.on.x, 1e-3f);
        EXPECT_NEAR(on->z, c.on.z, 1e-3f);
        EXPECT_NEAR(on->y, 0, 0.1f);
        EXPECT_FALSE(NavMesh::SamplePosition(c.off, 0.5f));
        const std::vector<Vector3> path = NavMesh::FindPath(c.on, c.on * 0.5f + c.position * 0.5f);
        ASSERT_FALSE(path.empty());
        EXPECT_NEAR(path.front().x, c.on.x, 1e-3f);
        EXPECT_NEAR(path.front().z, c.on.z, 1e-3f);
    }
}

// Bit for bit, as a repeated question must be answered.
void ExpectSameBits(Vector3 a, Vector3 b) {
    EXPECT_EQ(std::bit_cast<uint32_t>(a.x), std::bit_cast<uint32_t>(b.x));
    EXPECT_EQ(std::bit_cast<uint32_t>(a.y), std::bit_cast<uint32_t>(b.y));
    EXPECT_EQ(std::bit_cast<uint32_t>(a.z), std::bit_cast<uint32_t>(b.z));
}

// The same questions asked again, as a still actor asks them every step, follow the meshes as they
// are added and removed, and are answered as they were the first time while the meshes stay.
TEST_F(NavTest, RepeatedQuestionsFollowWhatIsAdded) {
    auto data = Build({Floor()});
    const Vector3 asked{3, 0.5f, -2}, from{-5, 0.5f, 0}, to{5, 0.5f, 0};
    struct Case {
        const char* after;
        std::function<void()> change;
        std::optional<float> sampled;  // the sample's height; none for no answer
        std::optional<float> walked;   // the path's height (the first mesh added that has one)
    };
    NavMeshInstance low, high;
    auto addHigh = [&] { high = NavMesh::AddNavMeshData(data, {0, 0.4f, 0}); };
    const Case cases[] = {
        {"nothing added", [] {}, std::nullopt, std::nullopt},
        {"the floor added", [&] { low = NavMesh::AddNavMeshData(data); }, 0.0f, 0.0f},
        {"a raised copy added", addHigh, 0.4f, 0.0f},
        {"the raised copy removed", [&] { NavMesh::RemoveNavMeshData(high); }, 0.0f, 0.0f},
        {"the raised copy added again", addHigh, 0.4f, 0.0f},
        {"the floor removed", [&] { NavMesh::RemoveNavMeshData(low); }, 0.4f, 0.4f},
        {"a handle never added removed", [] { NavMesh::RemoveNavMeshData({}); }, 0.4f, 0.4f},
        {"everything removed", [] { NavMesh::RemoveAll(); }, std::nullopt, std::nullopt},
        {"the floor added once more", [&] { NavMesh::AddNavMeshData(data); }, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        c.change();
        const std::optional<Vector3> sample = NavMesh::SamplePosition(asked, 1);
        const std::vector<Vector3> path = NavMesh::FindPath(from, to);
        ASSERT_EQ(sample.has_value(), c.sampled.has_value());
        ASSERT_EQ(path.empty(), !c.walked.has_value());
        const std::optional<Vector3> sampleAgain = NavMesh::SamplePosition(asked, 1);
        const std::vector<Vector3> pathAgain = NavMesh::FindPath(from, to);
        ASSERT_EQ(sampleAgain.has_value(), sample.has_value());
        ASSERT_EQ(pathAgain.size(), path.size());
        if (sample) {
            EXPECT_NEAR(sample->y, *c.sampled, 0.1f);
            ExpectSameBits(*sampleAgain, *sample);
        }
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_NEAR(path[i].y, *c.walked, 0.1f);
            ExpectSameBits(pathAgain[i], path[i]);
        }
    }
}

// A walk asks for a path to the same goal from every place it passes, and a goal's polygon is then
// remembered: each path is the one a mesh never asked before gives, bit for bit.
TEST_F(NavTest, PathsToAGoalAskedBeforeAreTheSameAsFirstAnswers) {
    const std::vector<NavMeshBuildSource> sources = {
        Floor(), NavMeshBuildSource::Box({0, 1, 0}, {1, 2, 12}, Quaternion::identity(), NavArea::kNotWalkable)};
    auto walked = Build(sources);
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {{-5, 0, 0}, {5, 0, 0}},    {{-4, 0, 1}, {5, 0, 0}},     {{-3, 0.5f, 2}, {5, 0, 0}},
        {{5, 0, 0}, {-5, 0, 0}},    {{-5, 0, 0}, {5, 0.3f, 0}},  {{-4, 0, 1}, {5, 0, 0}},
        {{-5, 0, 0}, {50, 0, 0}},   {{-4, 0, 1}, {50, 0, 0}},    {{5, 0, 3}, {-5, 0, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from.x << ", " << c.from.z << " to " << c.to.x << ", " << c.to.z);
        const std::vector<Vector3> path = walked->FindPath(c.from, c.to);
        const std::vector<Vector3> first = Build(sources)->FindPath(c.from, c.to);
        ASSERT_EQ(path.size(), first.size());
        for (size_t i = 0; i < path.size(); ++i) ExpectSameBits(path[i], first[i]);
    }
}

// Segment from a to b stays out of the rectangle |x| < hx, |z| < hz.
bool AvoidsRect(Vector3 a, Vector3 b, float hx, float hz) {
    for (int i = 0; i <= 200; ++i) {
        Vector3 p = Vector3::Lerp(a, b, i / 200.0f);
        if (std::fabs(p.x) < hx && std::fabs(p.z) < hz) return false;
    }
    return true;
}

TEST_F(NavTest, PathGoesAroundABlockingBox) {
    auto data = Build({Floor(), NavMeshBuildSource::Box({0, 1, 0}, {1, 2, 12}, Quaternion::identity(),
                                                        NavArea::kNotWalkable)});
    NavMesh::AddNavMeshData(data);
    // The wall's own top and the floor under it are not walkable.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 2, 0}, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f));

    std::vector<Vector3> path = NavMesh::FindPath({-5, 0, 0}, {5, 0, 0});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.front().x, -5, 1e-3f);
    EXPECT_NEAR(path.back().x, 5, 1e-3f);
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(AvoidsRect(path[i - 1], path[i], 0.5f, 6.0f)) << "segment " << i;
        length += Vector3::Distance(path[i - 1], path[i]);
    }
    EXPECT_GT(length, 13.0f);  // around the end of the wall, not through it

    // An open floor gives the straight line.
    NavMesh::RemoveAll();
    NavMesh::AddNavMeshData(Build({Floor()}));
    EXPECT_EQ(NavMesh::FindPath({-5, 0, 0}, {5, 0, 0}).size(), 2u);
    EXPECT_TRUE(NavMesh::FindPath({-5, 0, 0}, {50, 0, 0}).empty());
}

// Round a wall the floor is cut into many polygons; from any point on the wall the nearest one is
// found, never a farther polygon's point, and a point on the mesh is its own nearest.
TEST_F(NavTest, SampleFromAboveAWallFindsTheNearestOfManyPolygons) {
    NavMesh::AddNavMeshData(Build({Floor(), NavMeshBuildSource::Box({0, 1, 0}, {1, 2, 12}, Quaternion::identity(),
                                                                    NavArea::kNotWalkable)}));
    struct Case {
        Vector3 from;
        float radius;
        float distance;  // ground distance to the nearest walkable point: the wall's half width
                         // and the agent radius, give or take a voxel
    };
    const Case cases[] = {
        {{0, 0, 0}, 2, 1.0f},   {{0.2f, 0, 3}, 2, 0.8f}, {{-0.3f, 0, -5}, 2, 0.7f},
        {{0, 0, 6.8f}, 2, 0.0f}, {{4, 0, 4}, 1, 0.0f},   {{-7, 0, -8}, 3, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from.x << ", " << c.from.z);
        std::optional<Vector3> p = NavMesh::SamplePosition(c.from, c.radius);
        ASSERT_TRUE(p);
        const float ground = std::hypot(p->x - c.from.x, p->z - c.from.z);
        EXPECT_NEAR(ground, c.distance, 0.25f);
        if (c.distance > 0) {
            EXPECT_NEAR(p->z, c.from.z, 0.25f);  // straight out to the wall's side
        }
    }
}

// Every point of a mesh of many polygons, found by a wide sample, is found again from just above
// it by the smallest sample: a small box still reaches the polygon under it wherever it lies, at
// every edge of the mesh's bounds and between the walls.
TEST_F(NavTest, EverySurfacePointIsFoundAgainFromJustAboveIt) {
    std::vector<NavMeshBuildSource> sources = {Floor()};
    for (float x : {-6.0f, -1.5f, 3.0f, 7.5f})
        sources.push_back(NavMeshBuildSource::Box({x, 1, x * 0.5f}, {1, 2, 6}, Quaternion::Euler(0, x * 10, 0),
                                                  NavArea::kNotWalkable));
    auto data = Build(sources);
    ASSERT_GT(data->polygonCount(), 8);
    int found = 0;
    for (float x = -10.5f; x <= 10.5f; x += 0.75f)
        for (float z = -10.5f; z <= 10.5f; z += 0.75f) {
            const std::optional<Vector3> surface = data->SamplePosition({x, 0.3f, z}, 1.5f);
            if (!surface) continue;
            ++found;
            SCOPED_TRACE(::testing::Message() << "at " << surface->x << ", " << surface->z);
            const std::optional<Vector3> again = data->SamplePosition(*surface + Vector3{0, 0.05f, 0}, 0.1f);
            ASSERT_TRUE(again);
            EXPECT_NEAR(std::hypot(again->x - surface->x, again->z - surface->z), 0, 1e-3f);
            EXPECT_FALSE(data->FindPath(*surface, {0, 0, -9}).empty());
        }
    EXPECT_GT(found, 500);
}

TEST_F(NavTest, BlockingBoxFlushWithTheFloorStillBlocks) {
    // Same top height as the floor: only the volume marking keeps it off the mesh.
    NavMesh::AddNavMeshData(Build({Floor(), NavMeshBuildSource::Box({0, -0.25f, 0}, {4, 0.5f, 4}, Quaternion::identity(),
                                                                    NavArea::kNotWalkable)}));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 2.4f));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 3.0f));
}

TEST_F(NavTest, UnreachableGoalEndsAtTheNearestReachablePoint) {
    // Two floors with a gap: the goal's floor cannot be reached.
    NavMesh::AddNavMeshData(Build({Floor({-6, -0.5f, 0}, {10, 1, 10}), Floor({8, -0.5f, 0}, {4, 1, 4})}));
    std::vector<Vector3> path = NavMesh::FindPath({-8, 0, 0}, {8, 0, 0});
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(path.back().x, -1.6f, 0.16f);  // the near floor's edge, as above
}

// A path's ends are the mesh points nearest to the points asked for.
TEST_F(NavTest, PathEndsAreSnappedToTheNearestWalkablePoints) {
    NavMesh::AddNavMeshData(Build({Floor(), NavMeshBuildSource::Box({0, 1, 0}, {1, 2, 12}, Quaternion::identity(),
                                                                    NavArea::kNotWalkable)}));
    struct Case {
        Vector3 from, to;
        float fromX, toX;  // the snapped ends' x, give or take a voxel (the wall side's sign ignored)
    };
    const Case cases[] = {
        {{-5, 0.8f, 2}, {5, 0, 2}, 5, 5},     // above the floor
        {{-5, 0, 3}, {0, 0, 3}, 5, 1},        // into the wall: its side, its half width and the agent radius away
        {{-5, 0, -2}, {10.6f, 0, -2}, 5, 9.4f},  // beyond the floor's edge
    };
    for (const Case& c : cases) {
        std::vector<Vector3> path = NavMesh::FindPath(c.from, c.to);
        ASSERT_GE(path.size(), 2u) << c.to.x;
        EXPECT_NEAR(std::fabs(path.front().x), c.fromX, 0.16f);
        EXPECT_NEAR(path.front().z, c.from.z, 0.16f);
        EXPECT_NEAR(path.front().y, 0, 0.1f);
        EXPECT_NEAR(std::fabs(path.back().x), c.toX, 0.16f) << c.to.x;
        EXPECT_NEAR(path.back().z, c.to.z, 0.16f);
    }
}

TEST_F(NavTest, EmptyBuildsFailEveryQueryCleanly) {
    struct Case {
        const char* name;
        std::vector<NavMeshBuildSource> sources;
    };
    NavMeshBuildSource high = Floor({0, 4.5f, 0});  // top at y 5: above the bounds
    NavMeshBuildSource far = Floor({150, -0.5f, 0});
    const Case cases[] = {
        {"no sources", {}},
        {"only blocking", {NavMeshBuildSource::Box({0, 0, 0}, {5, 1, 5}, Quaternion::identity(), NavArea::kNotWalkable)}},
        {"above the bounds", {high}},
        {"outside the bounds", {far}},
        {"back faces only", {Quad({0, 0, 0}, 10, true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMesh::RemoveAll();
        auto data = Build(c.sources);
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->empty());
        EXPECT_FALSE(data->SamplePosition({0, 0, 0}, 5));
        EXPECT_TRUE(data->FindPath({0, 0, 0}, {1, 0, 1}).empty());
        NavMeshInstance h = NavMesh::AddNavMeshData(data);
        EXPECT_TRUE(h.valid());
        EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5));
        EXPECT_FALSE(NavMesh::SamplePosition({150, 0, 0}, 5));
    }
}

TEST_F(NavTest, SurfacesFollowTheSourceShapeTurnAndSlope) {
    NavMeshBuildSource flat = Quad({0, 0, 0}, 10);
    NavMeshBuildSource gentle = Quad({20, 0, 0}, 10);
    gentle.rotation = Quaternion::Euler(30, 0, 0);
    NavMeshBuildSource steep = Quad({-20, 0, 0}, 10);
    steep.rotation = Quaternion::Euler(0, 0, 60);
    steep.scale = {0.5f, 1, 1};
    // Boxes: a tilted one goes through the triangle path, a turned one keeps its turned footprint.
    NavMeshBuildSource ramp = Floor({0, -0.5f, 20}, {6, 1, 6});
    ramp.rotation = Quaternion::Euler(20, 0, 0);
    NavMeshBuildSource wall = Floor({0, -0.5f, -20}, {6, 1, 6});
    wall.rotation = Quaternion::Euler(70, 0, 0);
    NavMeshBuildSource strip = Floor({20, -0.5f, 20}, {3, 1, 12});
    strip.rotation = Quaternion::Euler(0, 45, 0);
    NavMesh::AddNavMeshData(Build({flat, gentle, steep, ramp, wall, strip}));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.5f));
    EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({-20, 0, 0}, 1));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 20}, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -20}, 1.5f));
    EXPECT_TRUE(NavMesh::SamplePosition({23, 0, 23}, 0.3f));     // on the turned strip
    EXPECT_FALSE(NavMesh::SamplePosition({21, 0, 25.5f}, 0.5f));  // where the unturned one would be
}

// Over a slope a sample keeps its ground position and takes the surface's height there; beside it
// the sample comes straight in to the walkable edge (kept the agent radius from the drop).
TEST_F(NavTest, SamplesOverASlopeTakeItsHeightAndBesideItComeToItsEdge) {
    NavMeshBuildSource slope = Quad({0, 0, 0}, 10);
    slope.rotation = Quaternion::Euler(15, 0, 0);
    NavMesh::AddNavMeshData(Build({slope}));
    const Vector3 down = slope.rotation * Vector3{0, 0, 1};  // the slope's direction along z
    auto heightAt = [&](float z) { return down.y * z / down.z; };
    for (float x : {-3.0f, 0.0f, 2.5f})
        for (float z : {-3.5f, 0.0f, 3.0f}) {
            SCOPED_TRACE(::testing::Message() << "over " << x << ", " << z);
            const std::optional<Vector3> p = NavMesh::SamplePosition({x, heightAt(z) + 0.4f, z}, 1);
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->x, x, 1e-3f);
            EXPECT_NEAR(p->z, z, 1e-3f);
            EXPECT_NEAR(p->y, heightAt(z), 0.2f);
        }
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        const std::optional<Vector3> p = NavMesh::SamplePosition({7 * side, heightAt(1), 1}, 3);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, 4.5f * side, 0.3f);
        EXPECT_NEAR(p->z, 1, 0.3f);
        EXPECT_NEAR(p->y, heightAt(1), 0.2f);
    }
}

TEST_F(NavTest, BadSourcesAreSkippedWithALogLine) {
    NavMeshBuildSource broken = Quad({0, 0, 0}, 10);
    broken.indices = {0, 1, 7};
    NavMeshBuildSource odd = Floor();
    odd.area = 40;
    LogCapture capture;
    EXPECT_TRUE(Build({broken, odd})->empty());
    EXPECT_TRUE(capture.Contains("bad triangle indices"));
    EXPECT_TRUE(capture.Contains("area 40"));
    EXPECT_TRUE(NavMeshBuilder::Build({Floor()}, {}, {0, 4, 200})->empty());
    EXPECT_TRUE(capture.Contains("positive size"));
    EXPECT_FALSE(NavMesh::AddNavMeshData(nullptr).valid());
}

}  // namespace
