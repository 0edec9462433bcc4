#pragma once
// The screen identifiers. Screen tables, the stack and every opener name screens by these values;
// records store them as integers, so the numbers never change.
#include <string>

namespace game {

enum class UIType : int {
    UIMain = 0,
    UITalentInfo = 1,
    UIActorAttInfo = 2,
    UIActorChange = 3,
    UIEquipInfo = 4,
    UIEquipLevelUpQuality = 5,
    UISetting = 6,
    UIBuyPower = 7,
    UILevelReward = 8,
    UIEmail = 9,
    UIReward = 10,
    UIEmailRewardContent = 11,
    UIGamePlay = 12,
    UIQualityUpSuccess = 13,
    UIQualityUpFailure = 14,
    UIIdleReward = 15,
    UIPause = 16,
    UITaskBoxReward = 17,  // screen class UITaskReward
    UILastGame = 18,
    UIChooseBuff = 19,
    UIReturnGameMain = 20,
    UIRewardAnimation = 21,  // made from the manager's own template, never through the table
    UIGameFinish = 22,
    UIHeroLevelUp = 23,
    UIRevive = 24,
    UIGameFailure = 25,
    UIBuffInfo = 26,
    UIAntiAddiction = 27,
    UIVerificationSucceeded = 28,
    UIPrompt = 29,
    UITalentLevelUpInfo = 30,
    UIItemDes = 31,
    UIChestBoxShow = 32,
    UIChooseLevel = 33,
    UIItemDesHaveGoToBtn = 34,  // screen class UIItemDes with its go-to button
    UIGetJump = 35,
    UIShopTiShi = 36,
    UILevelBoxReward = 37,
    UIRewardAndVedio = 38,
    UIShowReward = 39,
    UIBossShow = 40,
    UIUnLock = 41,
    UIUnLockAni = 42,  // screen class UIUnLockAnimation
    UITutorialSkillShow = 43,
    UIHermit = 44,
    UILottery = 45,
    UILotteryBuff = 46,
    UIEquipUpQualityTip = 47,
    UIStartBuff = 48,
    UIVedioAgainEquipUpQulity = 49,
    GameEditor = 100,
    ActorEditor = 101,
    ActorTest = 102,
    BulletEditor = 103,
    MapEditor = 104,
    ModuleMapEditor = 105,
};

// The member's name; the decimal value for a number that names no member.
std::string UITypeName(UIType type);

}  // namespace game
