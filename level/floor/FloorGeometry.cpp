/*
 * Turns a floor grid into drawable arrays: plain cells become merged boxes for the inner mesh,
 * edge and corner cells become textured outline tiles, and each half is left absent when its list
 * is empty.
 */
#include "level/floor/FloorGeometry.h"

namespace game {

FloorGeometry FloorGeometry::Build(int mapX, int mapZ, std::span<const int> floors,
                                   std::span<const engine::AtlasSize> textureSizes, std::string_view mapName) {
    if (floors.empty()) return {};
    return Build(FloorGrid::Build(mapX, mapZ, floors, mapName), textureSizes);
}

FloorGeometry FloorGeometry::Build(const FloorGrid& grid, std::span<const engine::AtlasSize> textureSizes) {
    FloorGeometry geometry;
    std::vector<Rect3Int> rects = grid.GetRects(0);
    if (!rects.empty()) geometry.inplane = FloorMesh::Assemble(FloorMesh::InnerQuads(rects));

    std::vector<OutLineInfor> tiles = grid.GetFloorOutLine(0);
    if (tiles.empty()) return geometry;
    // Laid out before the outline quads, because their texture coordinates come from its
    // rectangles.
    geometry.atlas = engine::TextureAtlas::Layout(textureSizes);
    geometry.outline = FloorMesh::Assemble(FloorMesh::OutlineQuads(tiles, geometry.atlas->rects));
    return geometry;
}

}  // namespace game
