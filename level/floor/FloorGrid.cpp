/*
 * Stores a map's floor values and classifies each cell by which of its eight neighbours are
 * missing. FloorState builds the neighbour mask, GetFloorType looks it up in kTypeRows, and the
 * two list builders split the floor cells by the result: type 0 goes to GetRects, above 0 to
 * GetFloorOutLine. For the same first layer no floor cell lands in both lists.
 */
#include "level/floor/FloorGrid.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace game {

namespace {

std::string MapLabel(std::string_view name) {
    return name.empty() ? std::string("map floor") : "map '" + std::string(name) + "' floor";
}

// The and-mask drops neighbours that do not matter, such as the diagonals beside a missing side. A
// cell missing only its x-1 side has mask 0x07; 0x07 & 0xFA is 0x02, giving type 32: tile 2, three
// quarter turns. Corner cell (0, 0) of a full grid has mask 0xC7; 0xC7 & 0xBA is 0x82, giving type
// 31.
struct TypeRow {
    int andMask;
    int equals;
    int type;
};

// First matching row wins. Outer corners miss two sides, straight edges one side, inner corners
// only one diagonal.
constexpr TypeRow kTypeRows[] = {
    {0xEA, 0x0A, 1},  {0xAB, 0x28, 11}, {0xAE, 0xA0, 21}, {0xBA, 0x82, 31},
    {0xEB, 0x08, 2},  {0xAF, 0x20, 12}, {0xBE, 0x80, 22}, {0xFA, 0x02, 32},
    {0xFF, 0x04, 3},  {0xFF, 0x10, 13}, {0xFF, 0x40, 23}, {0xFF, 0x01, 33},
};

// Neighbour offsets (dx, dz) in mask bit order.
constexpr int kNeighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};

}  // namespace

FloorGrid FloorGrid::Build(int mapX, int mapZ, std::span<const int> floors, std::string_view mapName) {
    FloorGrid grid;
    // Without values every cell would read empty, which the empty grid already answers.
    if (floors.empty()) return grid;
    // Widened before multiplying, since 70000 x 70000 would overflow an int; clamping keeps two
    // negative sizes from giving a positive product.
    long long cells = static_cast<long long>(std::max(mapX, 0)) * std::max(mapZ, 0);
    if (mapX <= 0 || mapZ <= 0 || cells > kMaxCells) {
        engine::LogWarning(MapLabel(mapName) + ": grid size " + std::to_string(mapX) + " x " + std::to_string(mapZ) +
                           " cannot hold " + std::to_string(floors.size()) + " floor values; no floor built");
        return grid;
    }
    grid.m_sizeX = mapX;
    grid.m_layers = 1;
    grid.m_sizeZ = mapZ;
    grid.m_cells.assign(static_cast<size_t>(cells), kEmpty);
    size_t used = std::min(floors.size(), static_cast<size_t>(cells));
    if (floors.size() > used) {
        engine::LogWarning(MapLabel(mapName) + ": " + std::to_string(floors.size()) + " floor values for a " +
                           std::to_string(mapX) + " x " + std::to_string(mapZ) + " grid; the last " +
                           std::to_string(floors.size() - used) + " are ignored");
    }
    for (size_t k = 0; k < used; ++k) {
        // Skipped cells keep kEmpty, so a value of -5 is stored as -1. FloorState depends on this
        // when it compares neighbours with kEmpty exactly.
        if (floors[k] < 0) continue;
        // x-major: k = x * mapZ + z, with one layer the cell index equals k.
        grid.m_cells[k] = floors[k];
    }
    return grid;
}

int FloorGrid::GetCubesValue(int x, int y, int z) const {
    if (x < 0 || x >= m_sizeX || y < 0 || y >= m_layers || z < 0 || z >= m_sizeZ) return kEmpty;
    // With one layer and sizeZ 5, cell (2, 0, 3) is at (2 x 1 + 0) x 5 + 3 = 13.
    return m_cells[(static_cast<size_t>(x) * m_layers + y) * m_sizeZ + z];
}

int FloorGrid::FloorState(int x, int y, int z) const {
    if (GetCubesValue(x, y, z) < 0) return -1;
    int mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // Border cells need no special case, because GetCubesValue answers kEmpty outside the
        // grid.
        if (GetCubesValue(x + kNeighbours[bit][0], y, z + kNeighbours[bit][1]) == kEmpty) mask |= 1 << bit;
    }
    return mask;
}

int FloorGrid::GetFloorType(int x, int y, int z) const {
    int mask = FloorState(x, y, z);
    if (mask < 0) return -1;
    for (const TypeRow& row : kTypeRows) {
        if ((mask & row.andMask) == row.equals) return row.type;
    }
    return 0;
}

int FloorGrid::LastLayer(int firstLayer) const {
    // Exclusive end of the layer range; 3LL keeps the sum from overflowing for a large firstLayer.
    return static_cast<int>(std::min<long long>(firstLayer + 3LL, m_layers));
}

std::vector<Rect3Int> FloorGrid::GetRects(int firstLayer) const {
    std::vector<Rect3Int> rects;
    for (int y = std::max(firstLayer, 0); y < LastLayer(firstLayer); ++y) {
        for (int x = 0; x < m_sizeX; ++x) {
            for (int z = 0; z < m_sizeZ; ++z) {
                if (GetFloorType(x, y, z) != 0) continue;
                Rect3Int offered{{x, y, z}, {x, y, z}};
                // The box that absorbs the offer leaves the list and is offered in turn, from the
                // first entry again, until no box takes it.
                for (size_t i = 0; i < rects.size();) {
                    if (rects[i].Merge(offered)) {
                        // Copied out before the erase destroys the entry.
                        offered = rects[i];
                        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                        // Entries that refused the smaller box may accept the grown one. Each
                        // merge shortens the list, so the restarts come to an end.
                        i = 0;
                    } else {
                        ++i;
                    }
                }
                rects.push_back(offered);
            }
        }
    }
    return rects;
}

std::vector<OutLineInfor> FloorGrid::GetFloorOutLine(int firstLayer) const {
    std::vector<OutLineInfor> tiles;
    for (int y = std::max(firstLayer, 0); y < LastLayer(firstLayer); ++y) {
        for (int x = 0; x < m_sizeX; ++x) {
            for (int z = 0; z < m_sizeZ; ++z) {
                int type = GetFloorType(x, y, z);
                // Leaves out both empty cells (-1) and plain floor (0).
                if (type > 0) tiles.push_back({{x, y, z}, type});
            }
        }
    }
    return tiles;
}

}  // namespace game
