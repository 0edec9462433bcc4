#pragma once
// What an item instance (rec::Item, one of its kinds nested) does: its group, stacking, and
// applying itself to the progress record. Granted items travel as shared instances in an
// ItemList; pieces of the record are referred to by pointer while the record is loaded.
#include <memory>
#include <optional>
#include <vector>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "data/record/ItemGroup.h"

namespace game {

using ItemList = std::vector<std::shared_ptr<rec::Item>>;

class Item {
public:
    // The group of the instance's kind; nothing for an instance without a kind.
    static std::optional<ItemGroup> GetItemGroup(const rec::Item& item);
    // Every group but Equip (and nothing without a kind).
    static bool CanStack(const rec::Item& item);
    static bool IsConsume(const rec::Item& item);  // a potion
    // The amount of a counted kind (gold, gems, energy, experience, materials, keys); 0 otherwise.
    static int Count(const rec::Item& item);

    // Merges other into item when both are of one counted kind; false (nothing changed) otherwise.
    static bool StackItem(rec::Item& item, const rec::Item& other);
    // Applies the instance to the loaded progress record in memory, without saving (experience
    // goes through the record's AddPlayerExp, which saves). The record never keeps the instance
    // itself: new stacks and pieces are copies, so reward lists keep their own values.
    static void Loot(const rec::Item& item);

    // The configuration record of itemPlantformID, or null.
    static const rec::ItemData* ItemData(const rec::Item& item);
    // That record when it is of the given kind, else null (the typed record properties).
    static const rec::ItemData* ItemDataOfKind(const rec::Item& item, rec::ItemData::KindCase kind);
};

}  // namespace game
