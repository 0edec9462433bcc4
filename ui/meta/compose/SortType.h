#pragma once
// The orders of an equipment grid.
namespace game {

enum class SortType : int { Quality = 0, ItemType = 1 };

}  // namespace game
