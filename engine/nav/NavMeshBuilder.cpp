/*
 * Turns boxes and triangle meshes into Detour navigation data by way of Recast's voxel pipeline.
 * Build sorts the sources into walkable and blocking geometry, voxelises them into one height
 * field, filters and erodes it, then traces regions into contours, polygons and a detail mesh. The
 * finished data goes to the NavMeshData made at the start. Each early exit returns that same
 * object without data, so callers get an empty mesh rather than null. The stages must run in this
 * order, since each one reads what earlier ones produced.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Largest grid side in cells; Recast stores polygon vertices as 16-bit cell coordinates.
constexpr int kMaxGridCells = 8192;

// Recast's errors become log lines; its progress lines are dropped.
class BuildContext : public rcContext {
public:
    // true switches logging on; with it off, rcContext would not call doLog at all.
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) LogError("NavMeshBuilder: " + std::string(msg, static_cast<size_t>(len)));
    }
};

// One deleter for every Recast type used here: the overload picks the matching free function, so
// each early return in Build releases what was allocated so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, HeightfieldDeleter>;

// Our area numbers shifted by one: Recast's 0 means "not walkable".
unsigned char RecastArea(int area) {
    // kWalkable 0 becomes 1, kNotWalkable 1 becomes 0, and 31 becomes 32. The area must have
    // passed ValidSource first, since the cast would wrap a large number.
    return area == NavArea::kNotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// Triangles with one area byte each, in world coordinates.
struct Geometry {
    // Flat arrays in the layout Recast reads: three floats per vertex and three vertex indices per
    // triangle.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    int VertexCount() const { return static_cast<int>(verts.size() / 3); }
    int TriangleCount() const { return static_cast<int>(areas.size()); }
    // Returns the index of the new vertex, for use in tris.
    int Add(Vector3 v) {
        verts.insert(verts.end(), {v.x, v.y, v.z});
        return VertexCount() - 1;
    }
};

// Scales first, then rotates, then moves, so the scale acts along the source's own axes.
Vector3 Place(const NavMeshBuildSource& s, Vector3 local) { return s.position + s.rotation * Vector3::Scale(local, s.scale); }

// Walkable sources give walkable front faces up to the slope limit; a blocking source blocks
// with every face.
void AddTriangle(Geometry& g, const int (&v)[3], unsigned char area, float minNormalY) {
    if (area != RC_NULL_AREA) {
        Vector3 a{g.verts[v[0] * 3], g.verts[v[0] * 3 + 1], g.verts[v[0] * 3 + 2]};
        Vector3 b{g.verts[v[1] * 3], g.verts[v[1] * 3 + 1], g.verts[v[1] * 3 + 2]};
        Vector3 c{g.verts[v[2] * 3], g.verts[v[2] * 3 + 1], g.verts[v[2] * 3 + 2]};
        // With the winding used here the normal points out of the front face, so a floor has n.y
        // near 1 and a ceiling near -1. A degenerate triangle normalises to zero and fails the
        // test too, because the slope limit of 89 degrees keeps minNormalY above 0.
        Vector3 n = Vector3::Cross(b - a, c - a).normalized();
        if (n.y < minNormalY) area = RC_NULL_AREA;
    }
    // A triangle that is too steep is still added, without a walkable area, so that it takes up
    // space as a wall.
    g.tris.insert(g.tris.end(), {v[0], v[1], v[2]});
    g.areas.push_back(area);
}

std::array<Vector3, 8> BoxCorners(const NavMeshBuildSource& s) {
    std::array<Vector3, 8> c;
    Vector3 h = s.size * 0.5f;
    // The corner number is a bit mask: bit 0 picks +x, bit 1 +y and bit 2 +z, so corner 5 is (+x,
    // -y, +z). kFaces in AddBox relies on this numbering.
    for (int i = 0; i < 8; ++i) c[i] = Place(s, {i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    return c;
}

void AddBox(Geometry& g, const NavMeshBuildSource& s, float minNormalY) {
    std::array<Vector3, 8> corners = BoxCorners(s);
    int base = g.VertexCount();
    for (Vector3 c : corners) g.Add(c);
    Vector3 center = Place(s, {});
    // Each face as four corner indices around it; the winding is fixed below so that every face
    // is a front face seen from outside.
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        int q[4];
        for (int k = 0; k < 4; ++k) q[k] = base + f[k];
        Vector3 a = corners[f[0]], b = corners[f[1]], c = corners[f[2]];
        Vector3 faceCenter = (a + c) * 0.5f;
        // Swapping the second and fourth corners reverses the loop. This is needed when a negative
        // scale mirrors the box, which would otherwise turn its faces inwards and make its top
        // unwalkable.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), faceCenter - center) < 0) std::swap(q[1], q[3]);
        AddTriangle(g, {q[0], q[1], q[2]}, RecastArea(s.area), minNormalY);
        AddTriangle(g, {q[0], q[2], q[3]}, RecastArea(s.area), minNormalY);
    }
}

bool AddMesh(Geometry& g, const NavMeshBuildSource& s, float minNormalY, size_t index) {
    const int n = static_cast<int>(s.vertices.size());
    // Checked before any vertex is added, so a rejected mesh leaves g untouched.
    if (s.indices.size() % 3 != 0 ||
        std::any_of(s.indices.begin(), s.indices.end(), [n](int i) { return i < 0 || i >= n; })) {
        LogWarning("NavMeshBuilder: mesh source " + std::to_string(index) + " has bad triangle indices; skipped");
        return false;
    }
    // The source's indices start at 0, so they are shifted past the vertices already in g.
    int base = g.VertexCount();
    for (Vector3 v : s.vertices) g.Add(Place(s, v));
    for (size_t i = 0; i < s.indices.size(); i += 3)
        AddTriangle(g, {base + s.indices[i], base + s.indices[i + 1], base + s.indices[i + 2]}, RecastArea(s.area),
                    minNormalY);
    return true;
}

// Convex hull of points in the xz plane (monotone chain), as Recast polygon vertices.
std::vector<float> FootprintOf(const std::array<Vector3, 8>& corners) {
    std::vector<Vector3> p(corners.begin(), corners.end());
    // The chain needs the points ordered by x, then z. Height plays no part, so the upper and
    // lower corners of an upright box fall on the same spots.
    std::sort(p.begin(), p.end(), [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    auto cross = [](Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
    std::vector<Vector3> hull(2 * p.size());
    size_t k = 0;
    // First chain, from lowest x to highest. Popping on <= 0 also drops duplicate points and
    // points along a straight edge, so an upright box ends with four vertices.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // Second chain, back to the start. t keeps the pops from eating into the first chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
        hull[k++] = p[i - 1];
    }
    // The walk ends on the point it began with, so that repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    std::vector<float> out;
    for (Vector3 v : hull) out.insert(out.end(), {v.x, 0.0f, v.z});
    return out;
}

// A box turned only about the vertical axis: its top face is level and its footprint the same
// at every height, so it can be voxelised column by column instead of by triangles.
bool Upright(const NavMeshBuildSource& s) {
    // The up vector's y is the cosine of the tilt, so this accepts about a quarter of a degree. A
    // box turned upside down has y near -1 and goes through the triangle path.
    Vector3 up = s.rotation * Vector3::up();
    return up.y > 1 - 1e-5f;
}

// Adds the box's volume as one span in every grid column whose centre lies inside its footprint,
// with the same vertical rounding as Recast's triangle rasteriser.
bool AddBoxSpans(rcContext* ctx, rcHeightfield& hf, const std::array<Vector3, 8>& corners, unsigned char area,
                 int flagMergeThr) {
    std::vector<float> poly = FootprintOf(corners);
    const int n = static_cast<int>(poly.size() / 3);
    // A footprint collapsed to a line or a point covers no area; skipping it counts as success,
    // because false is kept for a failed rcAddSpan.
    if (n < 3) return true;
    float xmin = poly[0], xmax = poly[0], zmin = poly[2], zmax = poly[2];
    for (int i = 1; i < n; ++i) {
        xmin = std::min(xmin, poly[i * 3]), xmax = std::max(xmax, poly[i * 3]);
        zmin = std::min(zmin, poly[i * 3 + 2]), zmax = std::max(zmax, poly[i * 3 + 2]);
    }
    float ymin = corners[0].y, ymax = corners[0].y;
    for (Vector3 c : corners) ymin = std::min(ymin, c.y), ymax = std::max(ymax, c.y);
    const float by = hf.bmax[1] - hf.bmin[1];
    // Heights are measured from the grid floor. A box wholly above or below the grid is skipped,
    // and one partly outside is cut to it.
    float lo = ymin - hf.bmin[1], hi = ymax - hf.bmin[1];
    if (hi < 0 || lo > by) return true;
    lo = std::max(lo, 0.0f);
    hi = std::min(hi, by);
    const float ich = 1.0f / hf.ch;
    // Rounds the bottom down and the top up. With cells 0.125 high, a box from 0.1 to 1.0 fills
    // cells 0 to 8; a flat one at 0.5 gets 4 to 5, since a span must be at least one cell tall.
    const int smin = std::clamp(static_cast<int>(std::floor(lo * ich)), 0, RC_SPAN_MAX_HEIGHT);
    const int smax = std::clamp(static_cast<int>(std::ceil(hi * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
    // Clamped to the grid. A box entirely to one side gives a first column past the last, so the
    // loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor((xmin - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((xmax - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((zmin - hf.bmin[2]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((zmax - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z) {
        const float cz = hf.bmin[2] + (z + 0.5f) * hf.cs;
        for (int x = x0; x <= x1; ++x) {
            const float cx = hf.bmin[0] + (x + 0.5f) * hf.cs;
            // Inside when on the same side of every edge (the hull winds one way).
            bool inside = true;
            float sign = 0;
            for (int i = 0, j = n - 1; i < n && inside; j = i++) {
                float ex = poly[i * 3] - poly[j * 3], ez = poly[i * 3 + 2] - poly[j * 3 + 2];
                float c = ex * (cz - poly[j * 3 + 2]) - ez * (cx - poly[j * 3]);
                // A centre exactly on an edge's line does not count against the column, so two
                // boxes that meet there leave no gap between them.
                if (c == 0) continue;
                // The first non-zero result sets the side that the others must match, so the
                // hull's winding direction does not matter.
                if (sign == 0) sign = c;
                inside = (c > 0) == (sign > 0);
            }
            if (!inside) continue;
            if (!rcAddSpan(ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), area,
                           flagMergeThr))
                return false;
        }
    }
    return true;
}

bool ValidSource(const NavMeshBuildSource& s, size_t index) {
    // Keeps the number within what RecastArea can shift into a byte. The index is only for the
    // log.
    if (s.area < 0 || s.area > NavArea::kMaxArea) {
        LogWarning("NavMeshBuilder: source " + std::to_string(index) + " has area " + std::to_string(s.area) +
                   " outside 0.." + std::to_string(NavArea::kMaxArea) + "; skipped");
        return false;
    }
    return true;
}

// Turns world units into cells. Height and radius round up and climb rounds down, so rounding
// never lets the agent fit or climb where it could not. The defaults give cells of 0.25 by 0.125,
// height 16, climb 3 and radius 2.
rcConfig MakeConfig(const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    // The floor on the cell size keeps the divisions below from meeting zero or a negative size.
    cfg.cs = std::max(s.voxelSize, 0.01f);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.0f);
    // Recast requires a walkable height of at least 3 cells.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // An area counts cells, so it is divided by the square of the cell side: 2 square units at
    // 0.25 are 32 cells.
    cfg.minRegionArea = static_cast<int>(std::max(0.0f, s.minRegionArea) / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    return cfg;
}

}  // namespace

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const std::vector<NavMeshBuildSource>& sources, Vector3 boundsCenter,
                                                   Vector3 boundsSize, const NavMeshBuildSettings& settings) {
    auto result = std::make_shared<NavMeshData>();
    if (sources.empty()) return result;
    // Written as a negated test so that a NaN size is refused as well.
    if (!(boundsSize.x > 0 && boundsSize.y > 0 && boundsSize.z > 0)) {
        LogWarning("NavMeshBuilder: build bounds need a positive size; nothing built");
        return result;
    }
    rcConfig cfg = MakeConfig(settings);
    // A surface is walkable when its normal's y reaches the cosine of the slope limit, about 0.707
    // for 45 degrees. The small allowance lets a slope exactly at the limit pass despite rounding.
    const float minNormalY = std::cos(cfg.walkableSlopeAngle * 0.017453292f) - 1e-4f;

    // Walkable geometry is rasterised first and blocking geometry after it, so a blocking surface
    // at the top of a column is never taken over by the walkable one beneath it. Upright boxes are
    // voxelised directly; other shapes go through Recast's triangle rasteriser.
    struct Volume {
        std::array<Vector3, 8> corners;
        unsigned char area;
    };
    Geometry walkable, blocking;
    std::vector<Volume> walkableBoxes, blockingBoxes;
    std::vector<std::array<Vector3, 8>> blockingVolumes;  // every blocking box, marked after voxelising
    for (size_t i = 0; i < sources.size(); ++i) {
        const NavMeshBuildSource& s = sources[i];
        if (!ValidSource(s, i)) continue;
        const bool blocks = s.area == NavArea::kNotWalkable;
        if (s.shape == NavMeshBuildSource::Shape::Box) {
            std::array<Vector3, 8> corners = BoxCorners(s);
            // Tilted blocking boxes are listed here too, besides being rasterised as triangles.
            if (blocks) blockingVolumes.push_back(corners);
            if (Upright(s))
                (blocks ? blockingBoxes : walkableBoxes).push_back({corners, RecastArea(s.area)});
            else
                AddBox(blocks ? blocking : walkable, s, minNormalY);
        } else {
            AddMesh(blocks ? blocking : walkable, s, minNormalY, i);
        }
    }
    if (walkable.TriangleCount() == 0 && walkableBoxes.empty()) return result;

    // The grid covers the walkable geometry inside the requested bounds.
    float gmin[3] = {1e30f, 1e30f, 1e30f}, gmax[3] = {-1e30f, -1e30f, -1e30f};
    // rcCalcBounds overwrites both arrays, so it must run before the boxes widen them.
    if (walkable.VertexCount() > 0) rcCalcBounds(walkable.verts.data(), walkable.VertexCount(), gmin, gmax);
    for (const Volume& v : walkableBoxes) {
        for (Vector3 c : v.corners) {
            const float p[3] = {c.x, c.y, c.z};
            for (int a = 0; a < 3; ++a) gmin[a] = std::min(gmin[a], p[a]), gmax[a] = std::max(gmax[a], p[a]);
        }
    }
    Vector3 half = boundsSize * 0.5f;
    const float lo[3] = {boundsCenter.x - half.x, boundsCenter.y - half.y, boundsCenter.z - half.z};
    const float hi[3] = {boundsCenter.x + half.x, boundsCenter.y + half.y, boundsCenter.z + half.z};
    for (int a = 0; a < 3; ++a) {
        // The overlap of the geometry and the requested bounds. Blocking sources have no say in
        // it, so a blocker far away does not enlarge the grid.
        cfg.bmin[a] = std::max(gmin[a], lo[a]);
        cfg.bmax[a] = std::min(gmax[a], hi[a]);
        if (cfg.bmin[a] > cfg.bmax[a]) return result;  // nothing walkable inside the bounds
    }
    // Room above the highest surface for the agent, still inside the bounds.
    cfg.bmax[1] = std::min(cfg.bmax[1] + settings.agentHeight, hi[1]);
    // A level floor at the very top of the bounds would leave no height at all; the grid needs one
    // vertical cell.
    if (cfg.bmax[1] - cfg.bmin[1] < cfg.ch) cfg.bmax[1] = cfg.bmin[1] + cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // rcCalcGridSize rounds to the nearest cell, so a strip narrower than half a cell would come
    // out as 0.
    cfg.width = std::max(cfg.width, 1);
    cfg.height = std::max(cfg.height, 1);
    // At the default voxel size the limit is 2048 world units per side. Checking here comes before
    // any grid memory is allocated.
    if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells) {
        LogError("NavMeshBuilder: the build area is " + std::to_string(cfg.width) + " x " +
                 std::to_string(cfg.height) + " cells, more than " + std::to_string(kMaxGridCells) +
                 " per side; nothing built");
        return result;
    }

    BuildContext ctx;
    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return result;
    for (const auto& [g, boxes] : {std::pair{&walkable, &walkableBoxes}, std::pair{&blocking, &blockingBoxes}}) {
        if (g->TriangleCount() > 0 &&
            !rcRasterizeTriangles(&ctx, g->verts.data(), g->VertexCount(), g->tris.data(), g->areas.data(),
                                  g->TriangleCount(), *solid, cfg.walkableClimb))
            return result;
        for (const Volume& v : *boxes)
            if (!AddBoxSpans(&ctx, *solid, v.corners, v.area, cfg.walkableClimb)) return result;
    }
    // The order matters. This filter can make an unwalkable span walkable when it is within the
    // climb of a walkable one below, while the next two only take walkable spans away: at ledges
    // and under low ceilings. Blocking boxes are marked after all three, so this one cannot reopen
    // them.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return result;
    // The compact field holds its own copy of what is needed, so the larger one is freed before
    // the remaining stages allocate.
    solid.reset();
    // Blocking boxes clear whatever surface lies within their volume, then the walkable area
    // keeps the agent's radius away from every edge.
    for (const auto& corners : blockingVolumes) {
        // The hull and the height range together form an upright prism. For a tilted box that
        // prism encloses the box and is larger than it.
        std::vector<float> footprint = FootprintOf(corners);
        float ymin = corners[0].y, ymax = corners[0].y;
        for (Vector3 c : corners) ymin = std::min(ymin, c.y), ymax = std::max(ymax, c.y);
        // The extra cell covers the rounding up of the box's own top. With cells of 0.125, a top
        // 1.05 above the grid floor sits at cell 9, but 1.05 / 0.125 rounds down to 8; adding one
        // cell reaches 9.
        rcMarkConvexPolyArea(&ctx, footprint.data(), static_cast<int>(footprint.size() / 3), ymin, ymax + cfg.ch,
                             RC_NULL_AREA, *chf);
    }
    // Eroding after the marking gives blocking boxes the same margin as walls and ledges. Done
    // earlier, the mesh would run right up to them.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return result;
    // rcBuildRegions grows its regions from these distances, so they have to be computed first.
    if (!rcBuildDistanceField(&ctx, *chf)) return result;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return result;

    RcPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return result;
    RcPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return result;
    RcPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // The detail mesh takes its heights from chf, which is why the compact field must live until
    // here.
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return result;
    // Leaves quietly: dtCreateNavMeshData refuses a mesh without polygons, and the error below
    // would then be logged for a place that simply has no walkable area.
    if (mesh->npolys == 0) return result;
    // Detour's query filter passes a polygon only if it shares a flag bit with the filter, so one
    // left at 0 could never be walked on.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = 1;  // every area is walked by default

    // Zeroed first, so optional parts not set below, such as off-mesh links, stay empty.
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in cfg. The vertices stay in cells,
    // and Detour scales them by cs and ch from bmin.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    std::copy(mesh->bmin, mesh->bmin + 3, params.bmin);
    std::copy(mesh->bmax, mesh->bmax + 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding-volume tree lets Detour find polygons near a point without testing each one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        LogError("NavMeshBuilder: could not create the navigation mesh data (" + std::to_string(mesh->nverts) +
                 " vertices, " + std::to_string(mesh->npolys) + " polygons)");
        return result;
    }
    // Detour allocated this block. Its pointer and size are handed on here, and Build does not
    // free it.
    result->Adopt(data, size, mesh->npolys, settings.agentRadius, settings.agentHeight);
    return result;
}

}  // namespace engine
