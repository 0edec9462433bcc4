#pragma once
// The kind of an item configuration record (the value of its itemType field).
namespace game {

enum class ItemType : int {
    All = 0,
    Gold = 1,
    Gem = 2,
    Energy = 3,
    Weapon = 4,
    Wing = 5,  // secondary weapon
    Head = 6,
    Chest = 7,  // body armour
    Glove = 8,
    Foot = 9,
    IapGold = 10,
    IapGem = 11,
    FreeChest = 12,
    ShopChest = 13,
    Actor = 14,  // hero
    ShopItem = 15,
    ShopGold = 16,
    Exp = 17,
    EquipPlusItem = 18,
    ChestKey = 19,
    Potions = 20,
};

// Weapon to Foot.
constexpr bool IsEquipType(ItemType t) { return t >= ItemType::Weapon && t <= ItemType::Foot; }

}  // namespace game
