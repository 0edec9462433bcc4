#pragma once
// The floor cells of one map as a grid [x, layer, z] (one layer), and what is derived from it:
// the neighbour mask and tile type of a cell, the merged boxes of plain cells and the outline
// tiles. Owns its cells; a plain value, cheap to move.
#include <span>
#include <string_view>
#include <vector>

#include "level/floor/OutLineInfor.h"
#include "level/floor/Rect3Int.h"

namespace game {

class FloorGrid {
public:
    // Cell value meaning "no floor"; any value below 0 reads as empty, 0 and above is floor.
    static constexpr int kEmpty = -1;
    // Guard against sizes that would allocate without bound (a 4096 x 4096 map).
    static constexpr long long kMaxCells = 1LL << 24;

    FloorGrid() = default;
    // Every cell starts empty; value k of floors (when >= 0) goes to cell (k / mapZ, 0, k % mapZ).
    // No values give the empty grid (size 0). Bad sizes log one line naming the map and give a
    // safe grid: a size of 0 or below, or past kMaxCells, gives the empty grid; values past
    // mapX x mapZ are ignored.
    static FloorGrid Build(int mapX, int mapZ, std::span<const int> floors, std::string_view mapName = {});

    int sizeX() const { return m_sizeX; }
    int layers() const { return m_layers; }
    int sizeZ() const { return m_sizeZ; }

    // The cell's value; kEmpty for any index outside the grid.
    int GetCubesValue(int x, int y, int z) const;
    // -1 for an empty cell; else the mask of same-layer neighbours that are empty or outside:
    // bit 0 (x-1, z-1), 1 (x-1, z), 2 (x-1, z+1), 3 (x, z+1), 4 (x+1, z+1), 5 (x+1, z),
    // 6 (x+1, z-1), 7 (x, z-1).
    int FloorState(int x, int y, int z) const;
    // -1 empty, 0 plain floor, else tile + 10 x quarter turns (see OutLineInfor). A cell whose
    // mask matches no tile (a corridor one cell wide, a lone cell) counts as plain floor.
    int GetFloorType(int x, int y, int z) const;

    // Boxes covering the plain cells of up to three layers from firstLayer, visited x-major then
    // z; each one-cell box is merged greedily into the list, restarting after every merge.
    std::vector<Rect3Int> GetRects(int firstLayer) const;
    // The outline tiles (cells of type above 0) of the same layers, in the same order.
    std::vector<OutLineInfor> GetFloorOutLine(int firstLayer) const;

private:
    int LastLayer(int firstLayer) const;

    int m_sizeX = 0;
    int m_layers = 0;
    int m_sizeZ = 0;
    std::vector<int> m_cells;  // index (x x layers + y) x sizeZ + z
};

}  // namespace game
