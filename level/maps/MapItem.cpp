/*
 * Finds the prefab of a catalogue item by first turning the item's kind into a pack and group,
 * then asking the resource loader for the item's name there. A missing prefab is logged and
 * returned as null, which callers must check.
 */
#include "level/maps/MapItem.h"

#include <string>
#include <utility>

#include "PrefabData.pb.h"
#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Pack and group of the item's template by kind; an item without a kind record is a module.
std::pair<std::string, std::string> PlaceOf(const rec::MapItem& item) {
    switch (item.kind_case()) {
        // Traps use their own name as the group; the other kinds share a fixed group of the map
        // pack.
        case rec::MapItem::kTrapData: return {ResLoader::TrapPack, item.resname()};
        case rec::MapItem::kSceneData: return {ResLoader::MapPack, ResLoader::GroundGroup};
        case rec::MapItem::kFloorData: return {ResLoader::MapPack, ResLoader::FloorGroup};
        case rec::MapItem::kMonsterData: return {ResLoader::MapPack, ResLoader::MonsterGroup};
        case rec::MapItem::kModelData:
        case rec::MapItem::KIND_NOT_SET: break;
    }
    return {ResLoader::MapPack, ResLoader::CubeGroup};
}

}  // namespace

// The returned pointer shares ownership of the prefab.
std::shared_ptr<const rec::PrefabData> MapItem::GetModuleMapItem(const rec::MapItem& item) {
    auto [pack, group] = PlaceOf(item);
    std::shared_ptr<const rec::PrefabData> prefab = ResLoader::GetObject(pack, group, item.resname());
    if (!prefab)
        engine::LogWarning("MapItem: no template \"" + item.resname() + "\" (" + pack + "/" + group + ")");
    return prefab;
}

}  // namespace game
