#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr int kMaxNodes = 2048;
constexpr int kMaxQueryPolys = 512;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr float kNearSnap = 1;  // half-size of the first box a path end's polygon is looked for in

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vector3 FromFloats(const float* f) { return {f[0], f[1], f[2]}; }

// The ground (x, z) box round a polygon's corners: x0, x1, z0, z1; everywhere for one without.
std::array<float, 4> GroundBox(const dtMeshTile& tile, const dtPoly& poly) {
    if (poly.vertCount == 0) return {-FLT_MAX, FLT_MAX, -FLT_MAX, FLT_MAX};
    const float* v = &tile.verts[poly.verts[0] * 3];
    float x0 = v[0], x1 = v[0], z0 = v[2], z1 = v[2];
    for (int i = 1; i < poly.vertCount; ++i) {
        v = &tile.verts[poly.verts[i] * 3];
        x0 = std::min(x0, v[0]);
        x1 = std::max(x1, v[0]);
        z0 = std::min(z0, v[2]);
        z1 = std::max(z1, v[2]);
    }
    return {x0, x1, z0, z1};
}

// The squared ground distance from a point to a polygon's ground box. The polygon's closest point lies within its outline seen from above, so
// it is never nearer than this.
float GroundDistanceSq(const std::array<float, 4>& box, const float* p) {
    const auto [x0, x1, z0, z1] = box;
    const float dx = p[0] < x0 ? x0 - p[0] : p[0] > x1 ? p[0] - x1 : 0;
    const float dz = p[2] < z0 ? z0 - p[2] : p[2] > z1 ? p[2] - z1 : 0;
    return dx * dx + dz * dz;
}

// The polygons a box touches, in the order Detour lists them (at most kMaxQueryPolys, as its own
// collector keeps), each with its ground distance to the box's centre and its tile's climb, and
// the first nearest. The ground boxes of one tile's polygons are read from a table made before.
class NearbyPolys final : public dtPolyQuery {
public:
    NearbyPolys(const float* centre, const dtMeshTile* boxedTile, const std::vector<std::array<float, 4>>& boxes)
        : m_centre(centre), m_boxedTile(boxedTile), m_boxes(boxes) {}
    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) Add(*tile, static_cast<int>(polys[i] - tile->polys), refs[i]);
    }
    void Add(const dtMeshTile& tile, int poly, dtPolyRef ref) {
        if (size == kMaxQueryPolys) {
            overflow = true;
            return;
        }
        refs[size] = ref;
        polys[size] = &tile == m_boxedTile ? poly : -1;
        boxSq[size] = GroundDistanceSq(
            &tile == m_boxedTile ? m_boxes[static_cast<size_t>(poly)] : GroundBox(tile, tile.polys[poly]), m_centre);
        climb[size] = tile.header->walkableClimb;
        if (first < 0 || boxSq[size] < boxSq[first]) first = size;
        ++size;
    }
    dtPolyRef refs[kMaxQueryPolys];
    int polys[kMaxQueryPolys];  // the index in the boxed tile; -1 for a polygon of another
    float boxSq[kMaxQueryPolys];
    float climb[kMaxQueryPolys];
    int size = 0;
    int first = -1;
    bool overflow = false;  // more were touched than are listed

private:
    const float* m_centre;
    const dtMeshTile* m_boxedTile;
    const std::vector<std::array<float, 4>>& m_boxes;
};

// Every area costs the same; built once, not per question.
const dtQueryFilter& AnyArea() {
    static const dtQueryFilter filter;
    return filter;
}

// Lists the polygons a box (centre +- extents) touches, as Detour's queryPolygons does with the
// any-area filter: from the listing made for the mesh when it has one.
void QueryPolygons(const dtNavMeshQuery& query, const PolyListing& listing, const dtMeshTile* tile,
                   const float* centre, const float* extents, NearbyPolys& near) {
    if (!listing.usable() || !tile) {
        query.queryPolygons(centre, extents, &AnyArea(), &near);
        return;
    }
    listing.ForEachTouched(centre, extents, [&](int poly, uint32_t ref) { near.Add(*tile, poly, ref); });
}

// Detour's closestPointOnPoly for the i-th listed polygon: from the tables for a polygon of their
// tile, else from Detour.
dtStatus ClosestOnPoly(const dtNavMeshQuery& query, const PolyClosest& tables, const NearbyPolys& near, int i,
                       const float* p, float* closest, bool* over) {
    const int poly = near.polys[i];
    if (poly < 0 || !tables.Has(poly) || !dtVisfinite(p))
        return query.closestPointOnPoly(near.refs[i], p, closest, over);
    tables.Closest(poly, p, closest, over);
    return DT_SUCCESS;
}

// The polygon nearest to p by Detour's measure among those a box round it touches, the first
// listed of the least measure: the polygon (0 for none), its measure, and whether every polygon
// touched was listed. Its point nearest to p goes to nearest when there is one.
struct NearestListed {
    dtPolyRef ref = 0;
    float measure = FLT_MAX;
    bool complete = true;
};
NearestListed NearestIn(const dtNavMeshQuery& query, const PolyListing& listing, const PolyClosest& tables,
                        const dtMeshTile* boxedTile,
                        const std::vector<std::array<float, 4>>& boxes, const float* p, const float* extents,
                        float* nearest) {
    NearbyPolys near(p, boxedTile, boxes);
    QueryPolygons(query, listing, boxedTile, p, extents, near);
    NearestListed out;
    out.complete = !near.overflow;
    // Detour's measure: the distance to the closest point, or for a point over the polygon only
    // its height beyond what an agent climbs.
    auto distanceOf = [&](int i, float* closest) {
        bool over = false;
        ClosestOnPoly(query, tables, near, i, p, closest, &over);
        const float diff[3] = {p[0] - closest[0], p[1] - closest[1], p[2] - closest[2]};
        if (over) {
            const float d = std::fabs(diff[1]) - near.climb[i];
            return d > 0 ? d * d : 0;
        }
        return diff[0] * diff[0] + diff[1] * diff[1] + diff[2] * diff[2];
    };
    // As in SamplePosition, the polygon whose box is nearest is asked first, then only those whose
    // box is not farther than its distance (with slack for rounding): a point beside a box is not
    // over its polygon, so the others are farther and cannot be the answer.
    const int first = near.first;
    if (first < 0) return out;
    float firstClosest[3];
    const float firstD = distanceOf(first, firstClosest);
    const float bound = firstD * (1 + 1e-4f) + 1e-6f;
    for (int i = 0; i < near.size; ++i) {
        if (near.boxSq[i] > bound) continue;
        float closest[3];
        const float d = i == first ? firstD : distanceOf(i, closest);
        if (d < out.measure) {
            out.measure = d;
            out.ref = near.refs[i];
            std::copy_n(i == first ? firstClosest : closest, 3, nearest);
        }
    }
    return out;
}

// Detour's findNearestPoly with the same answers, asking fewer polygons for their closest point:
// the polygon (0 for none) and, when there is one, its point nearest to p. Most path ends lie on
// the mesh, so a small box is tried first. A polygon it does not touch lies wholly outside it (its
// box round its surface is outside), so its measure is more than the box's half-size less the
// climb (the mesh is one tile, with one climb), squared; a polygon found nearer than that is the
// first nearest of the whole box too (the polygons of both are listed in the same order).
dtPolyRef NearestPoly(const dtNavMeshQuery& query, const PolyListing& listing, const PolyClosest& tables,
                      const dtMeshTile* boxedTile,
                      const std::vector<std::array<float, 4>>& boxes, const float* p, const float* extents, float* nearest) {
    const float beyond = boxedTile ? kNearSnap - boxedTile->header->walkableClimb : 0;
    if (beyond > 0 && std::min({extents[0], extents[1], extents[2]}) > kNearSnap) {
        const float small[3] = {kNearSnap, kNearSnap, kNearSnap};
        const NearestListed near = NearestIn(query, listing, tables, boxedTile, boxes, p, small, nearest);
        if (near.ref && near.complete && near.measure < beyond * beyond * (1 - 1e-3f)) return near.ref;
    }
    const NearestListed all = NearestIn(query, listing, tables, boxedTile, boxes, p, extents, nearest);
    if (all.complete) return all.ref;
    dtPolyRef ref = 0;
    query.findNearestPoly(p, extents, &AnyArea(), &ref, nearest);
    return ref;
}

}  // namespace

void NavMeshData::Deleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMeshData::Deleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() {
    m_query.reset();  // the query refers to the mesh
    m_mesh.reset();
}

bool NavMeshData::Adopt(unsigned char* data, int size, int polygons, float agentRadius, float agentHeight) {
    m_mesh.reset(dtAllocNavMesh());
    if (!m_mesh || dtStatusFailed(m_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // the mesh frees the data only once it holds it
        m_mesh.reset();
        LogError("NavMeshData: could not initialise the navigation mesh");
        return false;
    }
    m_query.reset(dtAllocNavMeshQuery());
    if (!m_query || dtStatusFailed(m_query->init(m_mesh.get(), kMaxNodes))) {
        m_query.reset();
        m_mesh.reset();
        LogError("NavMeshData: could not initialise the navigation query");
        return false;
    }
    m_polygons = polygons;
    m_snapped.Forget();
    m_tile = static_cast<const dtNavMesh&>(*m_mesh).getTile(0);  // built as a single tile
    m_listing = PolyListing::Of(*m_mesh, AnyArea());
    m_closest = PolyClosest::Of(*m_mesh);
    m_groundBoxes.clear();
    if (m_tile && m_tile->header)
        for (int i = 0; i < m_tile->header->polyCount; ++i) m_groundBoxes.push_back(GroundBox(*m_tile, m_tile->polys[i]));
    float h = std::max(1.0f, agentRadius * 4);
    m_snapExtents = {h, std::max(1.0f, agentHeight), h};
    return true;
}

std::optional<Vector3> NavMeshData::SamplePosition(Vector3 point, float radius) const {
    if (empty() || !m_query || !(radius >= 0) || !std::isfinite(radius) || !Finite(point)) return std::nullopt;
    const float r = std::max(radius, 1e-3f);
    // Most questions are asked about a point on or just above the mesh. The nearest point within
    // a smaller radius, when there is one, is the nearest within the whole radius too (the same
    // polygons reach it, listed in the same order), and a small box walks far less of the tree.
    if (r > kNearRadius)
        if (std::optional<Vector3> near = NearestWithin(point, kNearRadius)) return near;
    return NearestWithin(point, r);
}

std::optional<Vector3> NavMeshData::NearestWithin(Vector3 point, float r) const {
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {r, r, r};
    NearbyPolys near(center, m_tile, m_groundBoxes);
    QueryPolygons(*m_query, m_listing, m_tile, center, extents, near);
    // The answer is the nearest polygon's closest point, the last listed among equals. Working out
    // a closest point is the costly part, so the polygon whose box is nearest is asked first, and
    // then only those whose box is not already farther than that (the slack covers rounding): the
    // others cannot be as near, so the answer is the same.
    struct Closest {
        bool found = false;
        Vector3 p;
        float d = 0;
    };
    auto closestOf = [&](int i) {
        Closest c;
        float closest[3];
        if (dtStatusFailed(ClosestOnPoly(*m_query, m_closest, near, i, center, closest, nullptr))) return c;
        c = {true, FromFloats(closest), 0};
        c.d = (c.p - point).sqrMagnitude();
        return c;
    };
    const int first = near.first;
    const Closest firstClosest = first >= 0 ? closestOf(first) : Closest{};
    const float bound = (firstClosest.found ? std::min(firstClosest.d, r * r) : r * r) * (1 + 1e-4f);
    std::optional<Vector3> best;
    float bestSq = r * r;
    for (int i = 0; i < near.size; ++i) {
        if (near.boxSq[i] > bound) continue;
        const Closest c = i == first ? firstClosest : closestOf(i);
        if (c.found && c.d <= bestSq) {
            bestSq = c.d;
            best = c.p;
        }
    }
    return best;
}

uint64_t NavMeshData::Snap(const float* p, float* nearest) const {
    const QueryMemo<3, Snapped, 16>::Asked asked{p[0], p[1], p[2]};
    if (const Snapped* known = m_snapped.Find(asked)) {
        if (known->polygon) {
            nearest[0] = known->point.x;
            nearest[1] = known->point.y;
            nearest[2] = known->point.z;
        }
        return known->polygon;
    }
    const float extents[3] = {m_snapExtents.x, m_snapExtents.y, m_snapExtents.z};
    const dtPolyRef polygon = NearestPoly(*m_query, m_listing, m_closest, m_tile, m_groundBoxes, p, extents, nearest);
    m_snapped.Keep(asked, polygon ? Snapped{polygon, FromFloats(nearest)} : Snapped{});
    return polygon;
}

std::vector<Vector3> NavMeshData::FindPath(Vector3 from, Vector3 to) const {
    if (empty() || !m_query || !Finite(from) || !Finite(to)) return {};
    const dtQueryFilter& filter = AnyArea();
    const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    float start[3], end[3];
    const dtPolyRef startRef = static_cast<dtPolyRef>(Snap(a, start));
    const dtPolyRef endRef = static_cast<dtPolyRef>(Snap(b, end));
    if (!startRef || !endRef) return {};
    dtPolyRef path[kMaxPathPolys];
    int pathCount = 0;
    if (dtStatusFailed(m_query->findPath(startRef, endRef, start, end, &filter, path, &pathCount, kMaxPathPolys)) ||
        pathCount == 0)
        return {};
    // A partial path ends at the reachable point nearest to the goal.
    if (path[pathCount - 1] != endRef) m_query->closestPointOnPoly(path[pathCount - 1], b, end, nullptr);
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int cornerCount = 0;
    if (dtStatusFailed(m_query->findStraightPath(start, end, path, pathCount, corners, flags, refs, &cornerCount,
                                                 kMaxCorners, 0)))
        return {};
    std::vector<Vector3> out;
    out.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i) out.push_back(FromFloats(corners + i * 3));
    return out;
}

}  // namespace engine
