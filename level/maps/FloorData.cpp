#include "level/maps/FloorData.h"

#include <string>

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::shared_ptr<const engine::Image> Texture(const std::string& name) {
    // The maps of a chapter share their floor item, so its pictures are decoded once.
    std::shared_ptr<const engine::Image> picture = ResLoader::GetSharedTexture2D(name);
    if (picture) return picture;
    engine::LogWarning("FloorData: no outline texture \"" + name + "\"; a placeholder stands in");
    return engine::Image::Placeholder();
}

}  // namespace

FloorData::FloorTextures FloorData::GetAllFloorTextures(const rec::FloorData& floor) {
    return {Texture(floor.sidepic()), Texture(floor.coneroutpic()), Texture(floor.linepic()), Texture(floor.conerinpic())};
}

}  // namespace game
