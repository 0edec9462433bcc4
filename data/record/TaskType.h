#pragma once
// The achievement progress kinds; kind k counts in entry k - 1 of the progress record's
// taskTypeValue.
namespace game {

enum class TaskType : int {
    Login = 1,
    KillBossNum = 2,
    EquipPlusNum = 3,
    OpenChestNum = 4,
    GetOutlineRewardNum = 5,
    PassAnyLevelNum = 6,
    KillAnyMonsterNum = 7,
    UseGunKillMonsterNum = 8,
    UseWingWeaponKillMonsterNum = 9,
    WatchVideoNum = 10,
    PassChapterBy10Level = 11,
    GetGoldNum = 12,
    GetEquipNum = 13,
    EquipPlusLevel = 14,
    EquipComposeNum = 15,
    PlayerLevel = 16,
    PassHardChapterBy10Level = 17,
};

// Which list a task change concerns.
enum class TaskMode : int { Achievement = 0, Dispatch = 1 };

}  // namespace game
