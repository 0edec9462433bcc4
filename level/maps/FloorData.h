#pragma once
// The outline textures of a floor item of the catalogue.
#include <array>
#include <memory>

#include "MapItem.pb.h"
#include "engine/assets/Image.h"

namespace game {

class FloorData {
public:
    // Slot i is tile i of the outline atlas: side, outer corner, straight edge, inner corner.
    using FloorTextures = std::array<std::shared_ptr<const engine::Image>, 4>;

    // The four textures in atlas order. A missing texture is logged and stands as the visible
    // placeholder picture, so the atlas keeps its tile numbering.
    static FloorTextures GetAllFloorTextures(const rec::FloorData& floor);
};

}  // namespace game
