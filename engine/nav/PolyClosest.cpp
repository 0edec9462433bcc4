/*
 * Answers closest-point questions on navigation polygons from tables built once, instead of
 * walking Detour's detail mesh each time. Of fills an entry per polygon with its corners, detail
 * triangles and edges, and Closest reads them by polygon index. Triangles and edges point into the
 * tile's vertex arrays, so the mesh must outlive the tables.
 */
#include "engine/nav/PolyClosest.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cfloat>

namespace engine {

PolyClosest PolyClosest::Of(const dtNavMesh& mesh) {
    PolyClosest out;
    // An index alone identifies a polygon only in a single-tile mesh; for others the tables stay
    // empty.
    const dtMeshTile* tile = mesh.getMaxTiles() == 1 ? mesh.getTile(0) : nullptr;
    if (!tile || !tile->header || !tile->detailMeshes) return out;
    constexpr int kAnyOuterEdge =
        DT_DETAIL_EDGE_BOUNDARY | (DT_DETAIL_EDGE_BOUNDARY << 2) | (DT_DETAIL_EDGE_BOUNDARY << 4);
    out.m_polys.resize(static_cast<size_t>(tile->header->polyCount));
    for (int ip = 0; ip < tile->header->polyCount; ++ip) {
        const dtPoly& poly = tile->polys[ip];
        // The skipped entry keeps its place, so later indices still match the tile's.
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        Poly& p = out.m_polys[static_cast<size_t>(ip)];
        p.vertCount = poly.vertCount;
        for (int i = 0; i < poly.vertCount; ++i)
            p.verts.insert(p.verts.end(), &tile->verts[poly.verts[i] * 3], &tile->verts[poly.verts[i] * 3] + 3);
        const dtPolyDetail& pd = tile->detailMeshes[ip];
        for (int i = 0; i < pd.triCount; ++i) {
            const unsigned char* t = &tile->detailTris[(pd.triBase + i) * 4];
            const float* v[3];
            // Indices below vertCount are polygon corners, the rest detail vertices: with 4
            // corners, index 6 reads vertBase + 2.
            for (int k = 0; k < 3; ++k)
                v[k] = t[k] < poly.vertCount ? &tile->verts[poly.verts[t[k]] * 3]
                                             : &tile->detailVerts[(pd.vertBase + (t[k] - poly.vertCount)) * 3];
            p.tris.insert(p.tris.end(), v, v + 3);
            for (int k = 0, j = 2; k < 3; j = k++) {
                const bool outer = (dtGetDetailTriEdgeFlags(t[3], j) & DT_DETAIL_EDGE_BOUNDARY) != 0;
                if ((t[3] & kAnyOuterEdge) != 0 && outer) p.outerEdges.push_back({v[j], v[k]});
                // Two triangles share an inner edge in opposite directions, so only the ascending
                // one is stored: 2-5 is kept, 5-2 skipped.
                if (outer || t[j] < t[k]) p.edges.push_back({v[j], v[k]});
            }
        }
        // NearestOnEdges reads front(), so both edge lists must have an entry.
        p.usable = p.vertCount > 0 && !p.outerEdges.empty() && !p.edges.empty();
    }
    return out;
}

// Distance is measured on the ground (x, z) only, and height follows by interpolation: heights 2
// and 4 at t = 0.25 give 2.5. The first of equally near edges wins.
void PolyClosest::NearestOnEdges(const std::vector<Edge>& edges, const float* pos, float* out) {
    float dmin = FLT_MAX;
    float tmin = 0;
    const float* pmin = edges.front().p;
    const float* pmax = edges.front().q;
    for (const Edge& e : edges) {
        float t;
        const float d = dtDistancePtSegSqr2D(pos, e.p, e.q, t);
        if (d < dmin) {
            dmin = d;
            tmin = t;
            pmin = e.p;
            pmax = e.q;
        }
    }
    dtVlerp(out, pmin, pmax, tmin);
}

void PolyClosest::Closest(int poly, const float* pos, float* closest, bool* over) const {
    const Poly& p = m_polys[static_cast<size_t>(poly)];
    dtVcopy(closest, pos);
    // Over the polygon, x and z stay as asked and only the height changes.
    if (dtPointInPolygon(pos, p.verts.data(), p.vertCount)) {
        if (over) *over = true;
        for (size_t i = 0; i < p.tris.size(); i += 3) {
            float h;
            if (dtClosestHeightPointTriangle(pos, p.tris[i], p.tris[i + 1], p.tris[i + 2], h)) {
                closest[1] = h;
                return;
            }
        }
        // On an edge between triangles, which no triangle claims: the height of the nearest edge.
        float nearest[3];
        NearestOnEdges(p.edges, pos, nearest);
        closest[1] = nearest[1];
        return;
    }
    if (over) *over = false;
    NearestOnEdges(p.outerEdges, pos, closest);
}

}  // namespace engine
