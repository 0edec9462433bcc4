#pragma once
// A map record (record "<name>.bytes" of the map pack) and reads of its floor grid. Records are
// read-only; these helpers only read them.
#include <memory>
#include <string>

#include "ModuleMapData.pb.h"

namespace game {

class ModuleMapData {
public:
    // The record of that name; null (with a log line) when it is missing or does not decode.
    static std::shared_ptr<const rec::ModuleMapData> Load(const std::string& name);

    // The floor value of cell (x, z): floors[x * map_z + z]. Cells outside the map_x by map_z
    // grid, and cells the array does not reach, read as -1 (no floor), so neighbour reads at the
    // edge are safe.
    static int GetFloorValue(const rec::ModuleMapData& map, int x, int z);
    // A cell is floor when its value is 0 or more.
    static bool IsFloor(const rec::ModuleMapData& map, int x, int z) { return GetFloorValue(map, x, z) >= 0; }
};

}  // namespace game
