#pragma once
// What an item configuration record (rec::ItemData, one of its kinds nested) does: the items it
// grants and how it is shown. The records themselves are read-only table entries.
#include <functional>
#include <memory>

#include "ItemData.pb.h"
#include "Item.pb.h"
#include "data/record/ItemType.h"

namespace engine {
struct Image;
}
namespace rec {
class PrefabData;
}

namespace game {

class ItemData {
public:
    static ItemType Type(const rec::ItemData& data) { return static_cast<ItemType>(data.itemtype()); }

    // A new instance that the record grants for para, not yet applied; null when the record
    // grants nothing for it. Every instance carries the record's id and instance id 0 unless its
    // kind says otherwise.
    static std::shared_ptr<rec::Item> Reward(const rec::ItemData& data, int para);
    // Reward of the record with that id; null for an unknown id.
    static std::shared_ptr<rec::Item> Reward(int itemid, int para);

    // The gold base of a gold-for-gems offer for the player's fully cleared normal chapters; 0
    // when no entry matches.
    static int ShopGoldNumber(const rec::ShopGoldData& shop);

    // The draw of one item by weight from a drop pool (LootPoor's, installed at start-up; tests
    // may install their own). Without one, chests grant nothing (logged).
    using PoolDraw = std::function<std::shared_ptr<rec::Item>(const rec::LootPoor& pool)>;
    static void SetPoolDraw(PoolDraw draw);
    // One item drawn from the pool by the installed draw; nothing (logged) without one.
    static std::shared_ptr<rec::Item> DrawFromPool(const rec::LootPoor& pool);

    // --- Display ---
    static std::shared_ptr<const engine::Image> Icon(const rec::ItemData& data);
    static std::shared_ptr<const rec::PrefabData> Modle(const rec::ItemData& data);
    static std::shared_ptr<const engine::Image> Board(const rec::ItemData& data);
    static std::shared_ptr<const engine::Image> BoardByQuality(const rec::ItemData& data, int quality);
    static bool HasModle(const rec::ItemData& data) { return !data.lootname().empty(); }
    // Not a currency (item type above 3).
    static bool CanPackageShow(const rec::ItemData& data) { return data.itemtype() > 3; }

private:
    static std::shared_ptr<rec::Item> RewardAt(const rec::ItemData& data, int para, int depth);
};

}  // namespace game
