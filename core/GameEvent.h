/*
 * Integer ids by which GameEventSystem files handlers and finds them again on delivery; no value
 * repeats here, and two constants sharing one would reach the same handlers, so a new id needs a
 * number of its own.
 */
#pragma once
// Event ids of the bus.
namespace game {

struct GameEvent {
    static constexpr int UIAdd = 1;
    static constexpr int UIRemove = 2;
    static constexpr int CurrencyChange = 11;
    static constexpr int EquipChange = 12;
    static constexpr int TalentChange = 13;
    static constexpr int TaskChange = 14;
    static constexpr int ExpChange = 15;
    static constexpr int ActorChange = 16;
    static constexpr int EquipPlusMaterialChange = 17;
    static constexpr int ChestKeyChange = 18;
    static constexpr int ChooseLevelChange = 19;
    static constexpr int LevelRewardChange = 20;
    static constexpr int PictureQualityChange = 21;
    static constexpr int GameDataChange = 100;
};

}  // namespace game
