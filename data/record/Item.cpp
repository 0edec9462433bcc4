/*
 * Sorts item instances by their kind, merges counted ones and books granted ones into the progress
 * record. The kind set in the instance decides the path: Loot adds gold, gems and energy to plain
 * totals, merges materials and keys into stacks, adds equipment as a separate piece and marks a
 * hero in a state list. Configuration is looked up by the instance's itemplantformid when
 * equipment or keys are booked. Apart from experience, the changes stay in memory, so the caller
 * has to save the record.
 */
#include "data/record/Item.h"

#include <algorithm>
#include <climits>

#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Adds in 64 bits and clamps, so a full total stays full: INT_MAX plus 5 gives INT_MAX instead of
// overflowing, which is undefined for int.
int Sum(int a, int b) { return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX)); }

// The key type of a key instance from its record; nothing without a key record.
std::optional<int> KeyTypeOf(const rec::Item& key) {
    const rec::ItemData* cfg = Item::ItemDataOfKind(key, rec::ItemData::kChestKeyData);
    if (!cfg) return std::nullopt;
    return static_cast<int>(cfg->chestkeydata().keytype());
}

// Builds the piece anew from its configuration record instead of copying the instance, so
// equipment without a record is dropped with a warning. Reward starts the piece at level 0 and
// position 0 with a limited quality; the three setters then carry over the instance's own values.
void LootEquip(PrefileData& p, const rec::Item& item) {
    const rec::ItemData* cfg = Item::ItemData(item);
    std::shared_ptr<rec::Item> fresh = cfg ? ItemData::Reward(*cfg, item.equip().quality()) : nullptr;
    if (!fresh || !fresh->has_equip()) {
        engine::LogWarning("Loot: equipment record " + std::to_string(item.itemplantformid()) + " is missing; nothing added");
        return;
    }
    rec::Equip* e = fresh->mutable_equip();
    e->set_level(item.equip().level());
    e->set_quality(item.equip().quality());
    e->set_equippos(item.equip().equippos());
    rec::PrefileData& d = p.Data();
    // The record's counter holds the next free instance id: with the counter at 7, the piece gets
    // id 7 and the counter moves to 8. Reading it before advancing it keeps the two in step.
    fresh->set_id(d.itemid());
    d.set_itemid(Sum(d.itemid(), 1));
    *d.add_equiplist() = std::move(*fresh);
}

// The make function runs only when no stack exists. Calling the mutable accessor earlier would
// create the field, and the has test in Loot would then report a stack that was never granted.
void LootMaterial(rec::Item* stack, rec::Item* (*make)(rec::PrefileData&), PrefileData& p, const rec::Item& item) {
    if (stack) {
        Item::StackItem(*stack, item);
        return;
    }
    *make(p.Data()) = item;
}

// Keys are grouped by key type, so two item ids of the same type share one stack. A key without a
// configuration record has no known type and is matched by its itemplantformid instead. If neither
// way finds a stack, a copy of the whole instance starts one.
void LootKey(PrefileData& p, const rec::Item& item) {
    rec::Item* stack = nullptr;
    if (std::optional<int> type = KeyTypeOf(item)) {
        stack = p.GetChestKeyByType(*type);
    } else {
        for (rec::Item& k : *p.Data().mutable_chestkeylist())
            if (k.itemplantformid() == item.itemplantformid()) {
                stack = &k;
                break;
            }
    }
    if (stack)
        Item::StackItem(*stack, item);
    else
        *p.Data().add_chestkeylist() = item;
}

void LootHero(PrefileData& p, const rec::Item& item) {
    auto* states = p.Data().mutable_actorstates();
    // For a hero the instance id is not a unique number but the index into the state list;
    // ItemData::Reward fills it from the actor record. Looting the same hero again leaves the
    // state at 1.
    int index = item.id();
    if (index < 0 || index >= states->size()) {
        engine::LogWarning("Loot: hero index " + std::to_string(index) + " is not a known hero");
        return;
    }
    states->Set(index, 1);
}

}  // namespace

std::optional<ItemGroup> Item::GetItemGroup(const rec::Item& item) {
    using K = rec::Item::KindCase;
    switch (item.kind_case()) {
        case K::kEquip: return ItemGroup::Equip;
        case K::kEquipPlus: return ItemGroup::EquipPlus;
        case K::kChestKey: return ItemGroup::ChestKey;
        case K::kGoldItem: return ItemGroup::Gold;
        case K::kGemItem: return ItemGroup::Gem;
        case K::kEnergyItem: return ItemGroup::Energy;
        case K::kExpItem: return ItemGroup::Exp;
        case K::kPotions: return ItemGroup::Potions;
        case K::kWeaponPlus: return ItemGroup::WeaponPlus;
        case K::kCharactor: return ItemGroup::Charactor;
        case K::KIND_NOT_SET: return std::nullopt;
    }
    return std::nullopt;
}

// A yes does not promise that StackItem will merge: potions and heroes pass here, but they have no
// count and StackItem refuses them.
bool Item::CanStack(const rec::Item& item) {
    std::optional<ItemGroup> g = GetItemGroup(item);
    return g && *g != ItemGroup::Equip;
}

bool Item::IsConsume(const rec::Item& item) { return item.kind_case() == rec::Item::kPotions; }

int Item::Count(const rec::Item& item) {
    using K = rec::Item::KindCase;
    switch (item.kind_case()) {
        case K::kEquipPlus: return item.equipplus().count();
        case K::kChestKey: return item.chestkey().count();
        case K::kGoldItem: return item.golditem().count();
        case K::kGemItem: return item.gemitem().count();
        case K::kEnergyItem: return item.energyitem().count();
        case K::kExpItem: return item.expitem().count();
        case K::kWeaponPlus: return item.weaponplus().count();
        default: return 0;
    }
}

// Compares the kind and nothing more, so the caller must pick the right stack, as LootKey does by
// key type. The check must precede the mutable accessors: in a oneof, asking for another kind
// discards the one held. The stack keeps its own ids; two instances without a kind pass the
// comparison but end in the default branch.
bool Item::StackItem(rec::Item& item, const rec::Item& other) {
    if (item.kind_case() != other.kind_case()) return false;
    using K = rec::Item::KindCase;
    switch (item.kind_case()) {
        case K::kEquipPlus: item.mutable_equipplus()->set_count(Sum(item.equipplus().count(), other.equipplus().count())); return true;
        case K::kChestKey: item.mutable_chestkey()->set_count(Sum(item.chestkey().count(), other.chestkey().count())); return true;
        case K::kGoldItem: item.mutable_golditem()->set_count(Sum(item.golditem().count(), other.golditem().count())); return true;
        case K::kGemItem: item.mutable_gemitem()->set_count(Sum(item.gemitem().count(), other.gemitem().count())); return true;
        case K::kEnergyItem: item.mutable_energyitem()->set_count(Sum(item.energyitem().count(), other.energyitem().count())); return true;
        case K::kExpItem: item.mutable_expitem()->set_count(Sum(item.expitem().count(), other.expitem().count())); return true;
        case K::kWeaponPlus: item.mutable_weaponplus()->set_count(Sum(item.weaponplus().count(), other.weaponplus().count())); return true;
        default: return false;
    }
}

void Item::Loot(const rec::Item& item) {
    PrefileData* p = PrefileData::GetIns();
    if (!p) return;
    rec::PrefileData& d = p->Data();
    using K = rec::Item::KindCase;
    switch (item.kind_case()) {
        case K::kEquip: LootEquip(*p, item); break;
        case K::kEquipPlus:
            // The has test chooses between merging into the existing stack and creating one; a
            // null pointer tells LootMaterial to create it.
            LootMaterial(d.has_equipplus() ? d.mutable_equipplus() : nullptr,
                         [](rec::PrefileData& r) { return r.mutable_equipplus(); }, *p, item);
            break;
        case K::kWeaponPlus:
            LootMaterial(d.has_weaponplus() ? d.mutable_weaponplus() : nullptr,
                         [](rec::PrefileData& r) { return r.mutable_weaponplus(); }, *p, item);
            break;
        case K::kChestKey: LootKey(*p, item); break;
        case K::kGoldItem: d.set_gold(Sum(d.gold(), item.golditem().count())); break;
        case K::kGemItem: d.set_gem(Sum(d.gem(), item.gemitem().count())); break;
        case K::kEnergyItem: d.set_energy(Sum(d.energy(), item.energyitem().count())); break;
        case K::kExpItem: p->AddPlayerExp(item.expitem().count()); break;
        case K::kCharactor: LootHero(*p, item); break;
        // A potion leaves the progress record unchanged.
        case K::kPotions:
        case K::KIND_NOT_SET: break;
    }
}

const rec::ItemData* Item::ItemData(const rec::Item& item) {
    return ItemDataConfig::GetIns().GetItemData(item.itemplantformid());
}

// Check the result for null before reading the nested kind: protobuf returns a default instance
// for a oneof member that is not set, so a wrong kind would otherwise read as zeros.
const rec::ItemData* Item::ItemDataOfKind(const rec::Item& item, rec::ItemData::KindCase kind) {
    return ItemDataConfig::GetIns().GetItemData(item.itemplantformid(), kind);
}

}  // namespace game
