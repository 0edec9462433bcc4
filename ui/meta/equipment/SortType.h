#pragma once
// The order of unworn equipment: by quality first, or by item type first.
namespace game {

enum class SortType : int { Quality = 0, ItemType = 1 };

}  // namespace game
