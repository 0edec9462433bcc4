// The polygon listing and the closest points the navigation queries work out themselves give
// Detour's own answers bit for bit, over a mesh of many polygons, for boxes and points on, over,
// beside and beyond it. A change of the Detour library that these no longer match shows here.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/PolyClosest.h"
#include "engine/nav/PolyListing.h"

using namespace engine;

namespace {

// Collects Detour's listing in its order.
class Listed final : public dtPolyQuery {
public:
    // Detour may deliver its polygons in several batches, so entries are appended. The pointer's
    // distance from the tile's first polygon gives the index that PolyListing reports.
    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) entries.push_back({static_cast<int>(polys[i] - tile->polys), refs[i]});
    }
    struct Entry {
        int poly;
        dtPolyRef ref;
        // Lets whole vectors be compared, order included.
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
};

struct DetourQuery {
    // The query keeps using the mesh without owning it, so the mesh must outlive this object.
    explicit DetourQuery(const dtNavMesh& mesh) : query(dtAllocNavMeshQuery()) { query->init(&mesh, 256); }
    ~DetourQuery() { dtFreeNavMeshQuery(query); }
    // A copy would free the same query twice.
    DetourQuery(const DetourQuery&) = delete;
    DetourQuery& operator=(const DetourQuery&) = delete;
    dtNavMeshQuery* query;
};

// Four blocking boxes, turned by -60, -15, 30 and 75 degrees, cut the floor into many polygons
// with slanted edges.
std::shared_ptr<NavMeshData> ManyPolygons() {
    std::vector<NavMeshBuildSource> sources = {NavMeshBuildSource::Box({0, -0.5f, 0}, {20, 1, 20})};
    for (float x : {-6.0f, -1.5f, 3.0f, 7.5f})
        sources.push_back(NavMeshBuildSource::Box({x, 1, x * 0.5f}, {1, 2, 6}, Quaternion::Euler(0, x * 10, 0),
                                                  NavArea::kNotWalkable));
    // A 6 x 6 quad tilted by 12 degrees just past the floor's edge at z = 10, so heights that vary
    // within a polygon are compared too.
    NavMeshBuildSource slope;
    slope.shape = NavMeshBuildSource::Shape::Mesh;
    slope.position = {0, 0.4f, 13};
    slope.rotation = Quaternion::Euler(12, 0, 0);
    slope.vertices = {{3, 0, 3}, {-3, 0, -3}, {-3, 0, 3}, {3, 0, -3}};
    slope.indices = {0, 1, 2, 1, 0, 3};
    sources.push_back(slope);
    return NavMeshBuilder::Build(sources, {0, 0, 0}, {200, 4, 200});
}

}  // namespace

TEST(DetourAgreementTest, ListingAndClosestPointsAreDetoursOwn) {
    const std::shared_ptr<NavMeshData> data = ManyPolygons();
    ASSERT_TRUE(data->detourMesh());
    // Borrowed from data, which is declared before the query and so is destroyed after it.
    const dtNavMesh& mesh = *data->detourMesh();
    const dtQueryFilter filter;
    const PolyListing listing = PolyListing::Of(mesh, filter);
    const PolyClosest closest = PolyClosest::Of(mesh);
    ASSERT_TRUE(listing.usable());
    DetourQuery detour(mesh);
    const dtMeshTile* tile = mesh.getTile(0);
    // Only tile 0 is walked, so it has to hold enough polygons for the comparison to mean
    // something.
    ASSERT_GT(tile->header->polyCount, 8);

    int listed = 0, over = 0, beside = 0;
    // The grid runs past the floor's edges at 10 and past the slope, to include points beyond the
    // mesh. The heights lie below, close to and above the floor.
    for (float x = -12.3f; x <= 12.5f; x += 0.7f)
        for (float z = -12.1f; z <= 17.5f; z += 0.7f)
            for (float y : {-0.6f, 0.05f, 0.9f}) {
                const float p[3] = {x, y, z};
                for (float r : {0.1f, 0.6f, 1.0f, 2.5f}) {
                    // Half sizes: r = 0.6 asks for a box 1.2 wide.
                    const float extents[3] = {r, r, r};
                    Listed expected;
                    detour.query->queryPolygons(p, extents, &filter, &expected);
                    std::vector<Listed::Entry> mine;
                    listing.ForEachTouched(p, extents, [&](int poly, uint32_t ref) { mine.push_back({poly, ref}); });
                    ASSERT_EQ(mine, expected.entries) << x << ", " << y << ", " << z << " within " << r;
                    listed += static_cast<int>(mine.size());
                }
                for (int poly = 0; poly < tile->header->polyCount; ++poly) {
                    ASSERT_TRUE(closest.Has(poly));
                    float want[3], got[3];
                    // Starts opposite to wantOver, so a flag that Closest never writes shows up as
                    // a mismatch beside a polygon.
                    bool wantOver = false, gotOver = true;
                    // A reference is the tile's base with the polygon's index in the low bits.
                    detour.query->closestPointOnPoly(mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(poly), p, want,
                                                     &wantOver);
                    closest.Closest(poly, p, got, &gotOver);
                    ASSERT_EQ(gotOver, wantOver) << x << ", " << y << ", " << z << " polygon " << poly;
                    // Comparing bytes tells 0.0 from -0.0, which == would not.
                    ASSERT_EQ(std::memcmp(got, want, sizeof want), 0) << x << ", " << y << ", " << z << " polygon " << poly;
                    (wantOver ? over : beside) += 1;
                }
            }
    // Guards against a run that agrees only because it found nothing to compare: each kind must
    // have come up more than a thousand times.
    EXPECT_GT(listed, 1000);
    EXPECT_GT(over, 1000);
    EXPECT_GT(beside, 1000);
}
