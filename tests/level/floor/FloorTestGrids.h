#pragma once
// Floors drawn as text for the floor tests: line i is x = i, character j is z = j; '#' is a floor
// cell (value 0), anything else is empty.
#include <string>
#include <vector>

#include "level/floor/FloorGrid.h"

namespace floortest {

struct Drawn {
    int mapX = 0;
    int mapZ = 0;
    std::vector<int> floors;
};

inline Drawn Draw(const std::vector<std::string>& linesByX) {
    Drawn d;
    d.mapX = static_cast<int>(linesByX.size());
    d.mapZ = linesByX.empty() ? 0 : static_cast<int>(linesByX[0].size());
    for (const std::string& line : linesByX)
        for (char c : line) d.floors.push_back(c == '#' ? 0 : -1);
    return d;
}

inline game::FloorGrid Grid(const std::vector<std::string>& linesByX) {
    Drawn d = Draw(linesByX);
    return game::FloorGrid::Build(d.mapX, d.mapZ, d.floors);
}

}  // namespace floortest
