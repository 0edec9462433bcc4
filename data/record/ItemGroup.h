#pragma once
// The kind of an item instance; decides stacking, rewards and display. Not stored: each kind of
// instance answers it.
namespace game {

enum class ItemGroup : int {
    Gold = 0,
    Gem = 1,
    Energy = 2,
    Exp = 3,
    EquipPlus = 4,
    ChestKey = 5,
    Equip = 6,
    Potions = 7,
    WeaponPlus = 8,
    Charactor = 9,
};

}  // namespace game
