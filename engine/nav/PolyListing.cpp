/*
 * Flattens the tile's bounding-volume tree into a plain list of leaves, dropping the polygons the
 * filter refuses. The tile's origin, size, bounds and quantising factor are copied beside it, so a
 * box can later be quantised as the leaf bounds were without going back to the mesh.
 */
#include "engine/nav/PolyListing.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <type_traits>

namespace engine {

static_assert(std::is_same_v<dtPolyRef, uint32_t>, "polygon references are 32-bit");

PolyListing PolyListing::Of(const dtNavMesh& mesh, const dtQueryFilter& filter) {
    PolyListing out;
    const dtMeshTile* tile = mesh.getMaxTiles() == 1 ? mesh.getTile(0) : nullptr;
    // An unused tile slot has no header. Returning here leaves the listing not usable.
    if (!tile || !tile->header || !tile->bvTree) return out;
    const dtMeshHeader& h = *tile->header;
    const dtNavMeshParams& params = *mesh.getParams();
    std::copy_n(params.orig, 3, out.m_orig);
    out.m_tileWidth = params.tileWidth;
    out.m_tileHeight = params.tileHeight;
    out.m_tileX = h.x;
    out.m_tileY = h.y;
    std::copy_n(h.bmin, 3, out.m_bmin);
    std::copy_n(h.bmax, 3, out.m_bmax);
    out.m_quant = h.bvQuantFactor;
    out.m_base = mesh.getPolyRefBase(tile);
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const dtBVNode& node = tile->bvTree[n];
        if (node.i < 0) continue;  // an inner node
        // The filter's own test, which Detour does not export.
        const unsigned short flags = tile->polys[node.i].flags;
        if ((flags & filter.getIncludeFlags()) == 0 || (flags & filter.getExcludeFlags()) != 0) continue;
        Leaf leaf{};
        std::copy_n(node.bmin, 3, leaf.bmin);
        std::copy_n(node.bmax, 3, leaf.bmax);
        leaf.poly = node.i;
        out.m_leaves.push_back(leaf);
    }
    // Set even when no leaf passed the filter: an empty list is then a true answer.
    out.m_usable = true;
    return out;
}

}  // namespace engine
