/*
 * Turns configuration records into granted item instances and finds the images and models that
 * show them. Reward enters RewardAt, which switches on the record's kind; chests go on to the
 * installed drop-pool draw, and an offer that stands for another item recurses into that item's
 * record. The results are new instances for the caller to apply, for example with Item::Loot. The
 * draw is shared by the whole program and must be installed before chests can grant anything. Gold
 * offers also depend on the loaded progress record.
 */
#include "data/record/ItemData.h"

#include <algorithm>
#include <climits>

#include "core/ResLoader.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// A buyable item may grant another buyable item; a chain longer than this is a loop in the table.
constexpr int kMaxRewardDepth = 8;

ItemData::PoolDraw& Draw() {
    static ItemData::PoolDraw draw;
    return draw;
}

// Multiplies in 64 bits and clamps: 100000 times 100000 gives INT_MAX, not a wrapped number.
int Times(int a, int b) { return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) * b, INT_MIN, INT_MAX)); }

std::shared_ptr<rec::Item> NewItem(const rec::ItemData& data) {
    auto item = std::make_shared<rec::Item>();
    item->set_itemplantformid(data.id());
    item->set_id(0);
    return item;
}

// Any type other than gold, gem or energy gives null, so a currency record with an unexpected item
// type grants nothing instead of an instance without a kind.
std::shared_ptr<rec::Item> Counted(const rec::ItemData& data, ItemType currency, int count) {
    auto item = NewItem(data);
    switch (currency) {
        case ItemType::Gold: item->mutable_golditem()->set_count(count); break;
        case ItemType::Gem: item->mutable_gemitem()->set_count(count); break;
        case ItemType::Energy: item->mutable_energyitem()->set_count(count); break;
        default: return nullptr;
    }
    return item;
}

std::shared_ptr<rec::Item> FromPool(const rec::ItemData& data, const rec::LootPoor& pool) {
    if (!Draw()) {
        engine::LogError("item " + std::to_string(data.id()) + ": no drop-pool draw is installed; the chest grants nothing");
        return nullptr;
    }
    return Draw()(pool);
}

// The sprite and model group of an item type; null for types shown without one.
const std::string* DisplayGroup(ItemType t) {
    switch (t) {
        case ItemType::Gold:
        case ItemType::Gem:
        case ItemType::Energy:
        case ItemType::Exp:
        case ItemType::ChestKey:
        case ItemType::Potions: return &ResLoader::CurrencyGroup;
        case ItemType::Weapon:
        case ItemType::Wing:
        case ItemType::Head:
        case ItemType::Chest:
        case ItemType::Glove:
        case ItemType::Foot:
        case ItemType::EquipPlusItem: return &ResLoader::EquipGroup;
        case ItemType::IapGold:
        case ItemType::IapGem:
        case ItemType::FreeChest:
        case ItemType::ShopChest:
        case ItemType::ShopGold: return &ResLoader::ShopGroup;
        default: return nullptr;
    }
}

}  // namespace

// Passing an empty function removes the draw, after which chests and DrawFromPool log an error and
// return null.
void ItemData::SetPoolDraw(PoolDraw draw) { Draw() = std::move(draw); }

std::shared_ptr<rec::Item> ItemData::DrawFromPool(const rec::LootPoor& pool) {
    if (!Draw()) {
        engine::LogError("no drop-pool draw is installed; the pool grants nothing");
        return nullptr;
    }
    return Draw()(pool);
}

std::shared_ptr<rec::Item> ItemData::Reward(const rec::ItemData& data, int para) { return RewardAt(data, para, 0); }

std::shared_ptr<rec::Item> ItemData::Reward(int itemid, int para) {
    const rec::ItemData* data = ItemDataConfig::GetIns().GetItemData(itemid);
    return data ? Reward(*data, para) : nullptr;
}

// The meaning of para depends on the kind: the quality for equipment, the draw position for a cost
// chest, the amount for keys, and a multiplier for currency, experience, materials and purchases.
// Free chests, heroes, potions and offers of another item ignore it. The depth counts the offers
// followed so far.
std::shared_ptr<rec::Item> ItemData::RewardAt(const rec::ItemData& data, int para, int depth) {
    using K = rec::ItemData::KindCase;
    switch (data.kind_case()) {
        case K::kEquipData: {
            auto item = NewItem(data);
            rec::Equip* e = item->mutable_equip();
            // With maxquality 4, a para of 6 gives 4 and a para of -1 gives 0. The inner max keeps
            // the upper bound from falling below 0, since std::clamp is undefined when its bounds
            // are reversed.
            e->set_quality(std::clamp(para, 0, std::max(0, data.equipdata().maxquality())));
            e->set_level(0);
            e->set_equippos(0);
            return item;
        }
        case K::kIapItemData: {
            const rec::IapItemData& iap = data.iapitemdata();
            int n = Times(para, iap.value());
            if (iap.iaptype() == rec::IapItemData::Gold) return Counted(data, ItemType::Gold, n);
            if (iap.iaptype() == rec::IapItemData::Gem) return Counted(data, ItemType::Gem, n);
            return nullptr;
        }
        case K::kFreeChestData: return FromPool(data, data.freechestdata().lootpoor());
        case K::kCostChestData: {
            const rec::CostChestData& chest = data.costchestdata();
            // This test also protects the remainder below from a division by zero. The chest still
            // grants an item, drawn from the normal pool.
            if (chest.hightlootcount() <= 0) {
                engine::LogError("chest " + std::to_string(data.id()) + ": hightLootCount must be at least 1");
                return FromPool(data, chest.lootpoor());
            }
            // Counts para from 0: with hightlootcount 10, a para of 9 gives 10 % 10 = 0 and draws
            // from the high pool, as do 19 and 29, while 8 draws from the normal one. Widening
            // before the addition keeps INT_MAX + 1 from overflowing.
            bool high = (static_cast<long long>(para) + 1) % chest.hightlootcount() == 0;
            return FromPool(data, high ? chest.hightlootpoor() : chest.lootpoor());
        }
        case K::kActorData: {
            auto item = NewItem(data);
            item->mutable_charactor();
            // Heroes are the exception to instance id 0: the id carries the hero index, which
            // Item::Loot uses to find the state to set.
            item->set_id(data.actordata().index());
            return item;
        }
        case K::kCurrencyData: return Counted(data, Type(data), Times(para, data.currencydata().munber()));
        case K::kCostItemData: {
            const rec::CostItemData& cost = data.costitemdata();
            if (cost.itemdataid() == data.id()) {
                engine::LogError("CostItemData Cant by it self:" + std::to_string(data.id()));
                return nullptr;
            }
            // Stops loops that run through several records, such as A granting B and B granting A,
            // which the self-reference test above cannot see. Eight offers in a row are followed;
            // a ninth, reached at depth 8, is refused.
            if (depth >= kMaxRewardDepth) {
                engine::LogError("CostItemData " + std::to_string(data.id()) + ": the items it grants form a loop");
                return nullptr;
            }
            const rec::ItemData* target = ItemDataConfig::GetIns().GetItemData(cost.itemdataid());
            if (!target) return nullptr;
            // The offer's own itempara replaces the caller's para, and the instance carries the id
            // of the record that finally grants it, not the offer's id.
            return RewardAt(*target, cost.itempara(), depth + 1);
        }
        case K::kShopGoldData: {
            const rec::ShopGoldData& shop = data.shopgolddata();
            // A para of 2, a base of 100 and a power of 3 give 200 and then 600 gold. Both
            // products are clamped. Without a matching base the result is an instance with a count
            // of 0, not null.
            return Counted(data, ItemType::Gold, Times(Times(para, ShopGoldNumber(shop)), shop.power()));
        }
        case K::kExpData: {
            auto item = NewItem(data);
            item->mutable_expitem()->set_count(Times(para, data.expdata().munber()));
            return item;
        }
        case K::kEquipPlusItemData: {
            const rec::EquipPlusItemData& plus = data.equipplusitemdata();
            auto item = NewItem(data);
            int n = Times(para, plus.number());
            // The plus type decides which kind of the instance is set, and with it which of the
            // two material stacks Item::Loot fills.
            if (plus.plustype() == rec::EquipPlusItemData::Weapon)
                item->mutable_weaponplus()->set_count(n);
            else if (plus.plustype() == rec::EquipPlusItemData::Equip)
                item->mutable_equipplus()->set_count(n);
            else
                return nullptr;
            return item;
        }
        case K::kChestKeyData: {
            auto item = NewItem(data);
            item->mutable_chestkey()->set_count(para);
            return item;
        }
        case K::kPotionsData: {
            auto item = NewItem(data);
            item->mutable_potions()->set_addpercent(data.potionsdata().addlifepercentvalue());
            return item;
        }
        case K::KIND_NOT_SET: return nullptr;
    }
    return nullptr;
}

// Looks for an exact match, not the nearest lower entry: with clearlevels 0, 1, 2 and numbers 100,
// 200, 300, one cleared chapter gives 200 and five give 0. The two lists are paired by index, so
// the shorter one limits the search. Without a progress record the base is 0.
int ItemData::ShopGoldNumber(const rec::ShopGoldData& shop) {
    PrefileData* p = PrefileData::GetIns();
    if (!p) return 0;
    int cleared = p->GetClearLevel(0);
    int n = std::min(shop.clearlevels_size(), shop.numbers_size());
    for (int i = 0; i < n; ++i)
        if (shop.clearlevels(i) == cleared) return shop.numbers(i);
    return 0;
}

std::shared_ptr<const engine::Image> ItemData::Icon(const rec::ItemData& data) {
    const std::string* group = DisplayGroup(Type(data));
    return group ? ResLoader::GetSprite(*group, data.iconname()) : nullptr;
}

std::shared_ptr<const rec::PrefabData> ItemData::Modle(const rec::ItemData& data) {
    const std::string* group = DisplayGroup(Type(data));
    // Wings belong to the equipment group and get an icon from it, but they have no model here, so
    // they are excluded by type.
    if (!group || Type(data) == ItemType::Wing) return nullptr;
    return ResLoader::GetObject(ResLoader::ModelPack, *group, data.lootname());
}

std::shared_ptr<const engine::Image> ItemData::Board(const rec::ItemData& data) {
    return ResLoader::GetSprite(ResLoader::BoardGroup, data.boardname());
}

std::shared_ptr<const engine::Image> ItemData::BoardByQuality(const rec::ItemData& data, int quality) {
    // Qualities count from 0 while the sprite names count from 1, so quality 0 uses the board name
    // followed by 1.
    return ResLoader::GetSprite(ResLoader::BoardGroup, data.boardname() + std::to_string(quality + 1));
}

}  // namespace game
