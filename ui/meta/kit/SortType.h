#pragma once
// The orders of an equipment grid (the equipment page's and the compose screen's): by quality
// first, or by item type first.
namespace game {

enum class SortType : int { Quality = 0, ItemType = 1 };

}  // namespace game
