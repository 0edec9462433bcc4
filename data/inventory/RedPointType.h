#pragma once
// The kinds of red point (the dot that marks something the player can do now).
namespace game {

enum class RedPointType : int {
    Null = 0,
    Email = 1,
    TalentLevlUp = 2,
    RuneItem = 3,
    TalenItem = 4,
    TalentButton = 5,
    LevelReward = 6,
    DispatchTask = 7,
    AchievementTask = 8,
    EquipEquip = 9,
    EquipPlus = 10,
    EquipUpQuality = 11,
};

}  // namespace game
