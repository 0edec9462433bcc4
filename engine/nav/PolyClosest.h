#pragma once
// The closest point on a polygon of a one-tile Detour mesh, worked out as Detour's
// closestPointOnPoly does, step for step and with its own geometry functions, from tables made
// once per mesh: each polygon's outline, its detail triangles and its detail edges, in the order
// Detour walks them. That skips the reference checks, the look-ups and the copying each of
// Detour's calls repeats. The mesh's data never changes while it is added.
#include <vector>

class dtNavMesh;

namespace engine {

class PolyClosest {
public:
    // Empty (every polygon asks Detour) unless the mesh has one tile.
    static PolyClosest Of(const dtNavMesh& mesh);

    // Whether the polygon of the tile's index poly is in the tables; Detour answers for others.
    bool Has(int poly) const { return poly >= 0 && poly < static_cast<int>(m_polys.size()) && m_polys[poly].usable; }
    // The point of the polygon closest to pos (finite), and whether pos lies over it (seen from
    // above), exactly as Detour gives them.
    void Closest(int poly, const float* pos, float* closest, bool* over) const;

private:
    struct Edge {
        const float* p;
        const float* q;
    };
    struct Poly {
        bool usable = false;
        int vertCount = 0;
        std::vector<float> verts;         // the outline, x y z per corner
        std::vector<const float*> tris;   // three corners per detail triangle
        std::vector<Edge> outerEdges;     // the detail edges on the outline, in Detour's order
        std::vector<Edge> edges;          // each detail edge once, in Detour's order
    };
    // The point nearest to pos (on the ground) over the edges, the first of the nearest.
    static void NearestOnEdges(const std::vector<Edge>& edges, const float* pos, float* out);

    std::vector<Poly> m_polys;  // by index in the tile
};

}  // namespace engine
