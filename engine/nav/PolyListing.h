#pragma once
// The polygons of a one-tile Detour mesh that a box touches, listed exactly as Detour's
// queryPolygons lists them for a filter: by the same quantised bounds and in the same order. Its
// bounding-volume tree bounds each inner node by the union of the leaves under it, so the leaves
// its walk reaches are exactly the leaves whose own bounds touch the box, taken in tree order;
// listing those directly skips the walk, the tile look-up, the filter's virtual calls and the
// batches. Made once per mesh, whose polygons and flags never change afterwards.
#include <cmath>
#include <cstdint>
#include <vector>

class dtNavMesh;
class dtQueryFilter;

namespace engine {

class PolyListing {
public:
    // Not usable (Detour lists instead) unless the mesh is one tile with a bounding-volume tree.
    static PolyListing Of(const dtNavMesh& mesh, const dtQueryFilter& filter);
    bool usable() const { return m_usable; }

    // Calls visit(polygon index in the tile, polygon reference) for each polygon the box
    // (centre +- extents) touches that passes the filter, in Detour's order.
    template <class Visit>
    void ForEachTouched(const float* centre, const float* extents, Visit&& visit) const {
        float qmin[3], qmax[3];
        for (int a = 0; a < 3; ++a) qmin[a] = centre[a] - extents[a], qmax[a] = centre[a] + extents[a];
        if (TileOf(qmin, 0) > m_tileX || TileOf(qmax, 0) < m_tileX || TileOf(qmin, 2) > m_tileY ||
            TileOf(qmax, 2) < m_tileY)
            return;
        unsigned short bmin[3], bmax[3];
        for (int a = 0; a < 3; ++a) {
            const float lo = Clamp(qmin[a], m_bmin[a], m_bmax[a]) - m_bmin[a];
            const float hi = Clamp(qmax[a], m_bmin[a], m_bmax[a]) - m_bmin[a];
            bmin[a] = static_cast<unsigned short>(static_cast<unsigned short>(m_quant * lo) & 0xfffe);
            bmax[a] = static_cast<unsigned short>(static_cast<unsigned short>(m_quant * hi + 1) | 1);
        }
        for (const Leaf& l : m_leaves)
            if (!(bmin[0] > l.bmax[0] || bmax[0] < l.bmin[0] || bmin[1] > l.bmax[1] || bmax[1] < l.bmin[1] ||
                  bmin[2] > l.bmax[2] || bmax[2] < l.bmin[2]))
                visit(l.poly, m_base | static_cast<uint32_t>(l.poly));
    }

private:
    struct Leaf {
        unsigned short bmin[3], bmax[3];
        int poly;
    };
    // The tile column (axis 0) or row (axis 2) a point falls in, as Detour works it out.
    int TileOf(const float* p, int axis) const {
        return static_cast<int>(std::floor((p[axis] - m_orig[axis]) / (axis == 0 ? m_tileWidth : m_tileHeight)));
    }
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

    bool m_usable = false;
    std::vector<Leaf> m_leaves;  // the tree's leaves that pass the filter, in tree order
    float m_orig[3] = {};
    float m_tileWidth = 1, m_tileHeight = 1;
    int m_tileX = 0, m_tileY = 0;
    float m_bmin[3] = {}, m_bmax[3] = {};
    float m_quant = 0;
    uint32_t m_base = 0;
};

}  // namespace engine
