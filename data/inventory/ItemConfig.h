#pragma once
// The inventory facade over the loaded progress record: equipment lists, look-ups and sorts,
// the display sorts of reward lists, and RewardRefresh, the bookkeeping that ends every grant
// (achievement counters, analytics, red points, change events). Queries answer empty before a
// sign-in. Equipment lists hold pointers to the record's pieces: valid until the record's list
// changes or the record is loaded again.
#include <string>
#include <vector>

#include "Item.pb.h"
#include "data/record/Item.h"
#include "data/record/ItemGroup.h"
#include "data/record/ItemType.h"

namespace game {

class ItemConfig {
public:
    using EquipList = std::vector<rec::Item*>;

    static ItemConfig& GetIns();
    void Init() {}

    // --- Equipment (record order unless sorted) ---
    // The record's own list; null before a sign-in.
    google::protobuf::RepeatedPtrField<rec::Item>* GetEquipList();
    EquipList GetAllEquipList();
    EquipList GetEquipedList();
    EquipList GetUnEquipList();
    // Pieces whose record is a weapon.
    EquipList GetGunList();
    bool IsExitGuned();
    bool IsExitPlusGuned();
    // The first equipped piece of the type, or null.
    rec::Item* GetEquipedEquipByType(ItemType itemType);
    rec::Item* GetEquipByID(int id);
    // The quality at which three pieces could be composed somewhere in the bag, or -1.
    int IsEquipCanUpQuality();
    EquipList GetAllEquipListByQualitySort();
    EquipList GetUnEquipListByQualitySort();
    EquipList GetAllEquipListByTypeSort();
    EquipList GetUnEquipListByTypeSort();
    // Stable: quality, level (both descending), item type, record id (both ascending).
    static void EquipListByQualitySort(EquipList& list);
    // Stable: item type, level, quality (all descending), record id ascending.
    static void EquipListByTypeSort(EquipList& list);
    // Empties the list and restarts the instance ids (does not save).
    void RemoveAllEquip();

    // --- Reward lists ---
    // In place, stable: by item type; neighbouring equipment by quality first.
    void ItemDataListSortByTypeAndQuality(ItemList& list);
    // In place, stable: by group in display order; neighbouring equipment by quality, then type.
    void RewardShowSort(ItemList& list);
    // The group's position in the display order; 0 for a group outside it.
    int GetIndexByItemGroup(ItemGroup group) const;
    static bool IsHaveType(const std::vector<ItemGroup>& list, ItemGroup type);
    // A random index chosen by weight; 0 for an empty list.
    int GetIndexByWeights(const std::vector<float>& list);

    // The bookkeeping after items were granted and applied; rewardtype labels the gain for
    // analytics. Saves nothing itself.
    void RewardRefresh(const ItemList& itemdatalist, const std::string& rewardtype);
    // The one-time pack of a test account (testlevel 1, 2 or 3 and above); saves.
    void TestReward(int testlevel);

private:
    ItemConfig();
    EquipList Filter(int worn);  // -1 all, 0 in the bag, 1 worn

    std::vector<ItemGroup> m_rewardsort;
};

}  // namespace game
