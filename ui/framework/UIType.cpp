/*
 * Turns a screen identifier into text by using its number as an index into two tables, one for 0
 * to 49 and one for the editors from 100 on.
 */
#include "ui/framework/UIType.h"

#include <array>
#include <string_view>

namespace game {
namespace {

// The position is the enum value, so the order must follow UIType exactly. A new screen 50 needs
// its name appended and the size raised to 51, or it comes out as the digits 50.
constexpr std::array<std::string_view, 50> kNames = {
    "UIMain",           "UITalentInfo",        "UIActorAttInfo",
    "UIActorChange",    "UIEquipInfo",         "UIEquipLevelUpQuality",
    "UISetting",        "UIBuyPower",          "UILevelReward",
    "UIEmail",          "UIReward",            "UIEmailRewardContent",
    "UIGamePlay",       "UIQualityUpSuccess",  "UIQualityUpFailure",
    "UIIdleReward",     "UIPause",             "UITaskBoxReward",
    "UILastGame",       "UIChooseBuff",        "UIReturnGameMain",
    "UIRewardAnimation", "UIGameFinish",       "UIHeroLevelUp",
    "UIRevive",         "UIGameFailure",       "UIBuffInfo",
    "UIAntiAddiction",  "UIVerificationSucceeded", "UIPrompt",
    "UITalentLevelUpInfo", "UIItemDes",        "UIChestBoxShow",
    "UIChooseLevel",    "UIItemDesHaveGoToBtn", "UIGetJump",
    "UIShopTiShi",      "UILevelBoxReward",    "UIRewardAndVedio",
    "UIShowReward",     "UIBossShow",          "UIUnLock",
    "UIUnLockAni",      "UITutorialSkillShow", "UIHermit",
    "UILottery",        "UILotteryBuff",       "UIEquipUpQualityTip",
    "UIStartBuff",      "UIVedioAgainEquipUpQulity"};

constexpr std::array<std::string_view, 6> kEditorNames = {"GameEditor", "ActorEditor", "ActorTest",
                                                           "BulletEditor", "MapEditor", "ModuleMapEditor"};

}  // namespace

std::string UITypeName(UIType type) {
    int v = static_cast<int>(type);
    if (v >= 0 && v < static_cast<int>(kNames.size())) return std::string(kNames[static_cast<size_t>(v)]);
    // MapEditor is 104, so it is read at index 4. Negative values, 50 to 99 and those from 106 on
    // fall through to the digits.
    if (v >= 100 && v < 100 + static_cast<int>(kEditorNames.size()))
        return std::string(kEditorNames[static_cast<size_t>(v - 100)]);
    return std::to_string(v);
}

}  // namespace game
