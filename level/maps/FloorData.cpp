#include "level/maps/FloorData.h"

#include <string>
#include <unordered_map>

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// A picture as the texture loader gives it (the file "<name>.png" of the icon pack), decoded once
// per file content: the maps of a chapter share their floor item, and the same bytes decode to
// the same picture. The bytes are read every time, so a changed file is decoded anew.
std::shared_ptr<const engine::Image> Decoded(const std::string& name) {
    struct Kept {
        std::string bytes;
        std::shared_ptr<const engine::Image> picture;
    };
    static std::unordered_map<std::string, Kept> kept;
    const std::string file = name + ".png";
    std::optional<std::string> bytes = ResLoader::LoadBytes(ResLoader::IconPack, file);
    if (!bytes) return nullptr;
    auto it = kept.find(name);
    if (it != kept.end() && it->second.bytes == *bytes) return it->second.picture;
    std::shared_ptr<const engine::Image> picture = engine::Image::DecodePng(*bytes, file);
    if (picture) kept[name] = {std::move(*bytes), picture};
    return picture;
}

std::shared_ptr<const engine::Image> Texture(const std::string& name) {
    std::shared_ptr<const engine::Image> picture = Decoded(name);
    if (picture) return picture;
    engine::LogWarning("FloorData: no outline texture \"" + name + "\"; a placeholder stands in");
    return engine::Image::Placeholder();
}

}  // namespace

FloorData::FloorTextures FloorData::GetAllFloorTextures(const rec::FloorData& floor) {
    return {Texture(floor.sidepic()), Texture(floor.coneroutpic()), Texture(floor.linepic()), Texture(floor.conerinpic())};
}

}  // namespace game
