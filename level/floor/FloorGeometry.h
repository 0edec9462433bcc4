#pragma once
// Everything a map needs to draw its floor, computed from the map record's plain values: the
// arrays of the inner mesh (merged plain cells) and of the outline mesh (edge and corner tiles)
// with the atlas layout its texture coordinates refer to. A kind that has nothing to draw is
// absent, so the caller creates no object, atlas or mesh for it.
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/TextureAtlas.h"
#include "level/floor/FloorGrid.h"
#include "level/floor/FloorMesh.h"

namespace game {

struct FloorGeometry {
    static constexpr const char* kInnerMeshName = "inplane";
    static constexpr const char* kOutlineMeshName = "outline";

    std::optional<MeshArrays> inplane;        // absent without a plain cell
    std::optional<MeshArrays> outline;        // absent without an outline tile
    std::optional<engine::AtlasLayout> atlas;  // present exactly when outline is

    // textureSizes are the floor item's outline pictures in atlas order (side, outer corner,
    // straight edge, inner corner); they are packed only when there is an outline. Compose the
    // pictures with engine::TextureAtlas::Compose(pictures, *atlas) to get the matching atlas.
    // No floor values give nothing at all; bad sizes log (see FloorGrid::Build).
    static FloorGeometry Build(int mapX, int mapZ, std::span<const int> floors,
                               std::span<const engine::AtlasSize> textureSizes, std::string_view mapName = {});
    // The same from a grid already built (an empty grid gives nothing).
    static FloorGeometry Build(const FloorGrid& grid, std::span<const engine::AtlasSize> textureSizes);
};

}  // namespace game
