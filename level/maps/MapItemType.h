#pragma once
// The kinds of placeable map items; the numbers are those of the records.
namespace game {

enum class MapItemType : int { Model = 0, Trap = 1, Scene = 2, Floor = 3, Monster = 4 };

}  // namespace game
