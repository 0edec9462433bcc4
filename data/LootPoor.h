#pragma once
// Draws from a drop pool (rec::LootPoor: loot table positions with weights and reward
// parameters). Stand-in of the level layer's drop pools, with their interface, until that layer
// is built: only the weighted draw of one item, which chests use, is here. Installed as the
// item model's pool draw at start-up.
#include <memory>

#include "Item.pb.h"
#include "LootPoor.pb.h"

namespace game {

class LootPoor {
public:
    // One item or none: an entry is chosen by weight among the entries whose table exists
    // (weight 0 is never chosen), its table draws an item id, and that item's record creates the
    // item with the entry's parameter. Nothing when no entry, no table item or no record results.
    static std::shared_ptr<rec::Item> RewardItemWeights(const rec::LootPoor& pool);
};

}  // namespace game
