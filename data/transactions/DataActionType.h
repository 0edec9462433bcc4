#pragma once
// The kind tag of a transaction; set by each transaction's constructor and read by nothing.
namespace game {

enum class DataActionType : int {
    EquipItem = 0,
    EquipBuild = 1,
    EquipLevelUp = 2,
    EquipQualityUp = 3,
    OpenChest = 4,
    BuyCurrency = 5,
    GemBuyGold = 6,
    ShopItem = 7,
    IdleCalculate = 8,
    IdleReward = 9,
    UseEnery = 10,
    RestoreEnery = 11,
    TalentLevelUp = 12,
    TalentChooseRune = 13,
    TaskReward = 14,
    AchievementReward = 15,
    TaskBoxReward = 16,
    Registered = 17,
    LogIn = 18,
    RealName = 19,
    DateTime = 20,
    DispatchTaskStart = 21,
    DispatchTaskReward = 22,
    VedioScaleReward = 23,
    VedioAgainEquipUpQulity = 24,
    IapBuy = 25,
    RegisteredAndLogin = 26,
    ActorBuy = 27,
};

}  // namespace game
