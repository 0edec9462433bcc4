/*
 * Loads map records and reads single cells of their floor grid, which is stored column by column
 * along z.
 */
#include "level/maps/ModuleMapData.h"

#include "core/ResLoader.h"
#include "engine/log/Log.h"

namespace game {

std::shared_ptr<const rec::ModuleMapData> ModuleMapData::Load(const std::string& name) {
    std::shared_ptr<const rec::ModuleMapData> map =
        ResLoader::GetData<rec::ModuleMapData>(ResLoader::MapPack, ResLoader::MapDataGroup, name);
    if (!map) engine::LogError("ModuleMapData: no map record \"" + name + "\"");
    return map;
}

int ModuleMapData::GetFloorValue(const rec::ModuleMapData& map, int x, int z) {
    if (x < 0 || z < 0 || x >= map.map_x() || z >= map.map_z()) return -1;
    // With map_z = 10, cell (2, 3) is entry 2 * 10 + 3 = 23.
    long long at = static_cast<long long>(x) * map.map_z() + z;  // map_x * map_z may exceed int
    if (at >= map.floors_size()) return -1;
    return map.floors(static_cast<int>(at));
}

}  // namespace game
