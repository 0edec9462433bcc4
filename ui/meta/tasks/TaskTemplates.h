#pragma once
// The widget trees of the tasks page (tabs "DispatchTabButton", "AchievementTabButton",
// "DailyTabButton"), its task row, the daily chests ("TaskBox0" .. "TaskBox2") and the chest
// popup ("TaskBoxClaimButton", "TaskBoxCloseButton"), in the lobby's skin.
#include "engine/ui/RectTransform.h"
#include "ui/framework/UITemplate.h"

namespace game {

class TaskTemplates {
public:
    static void Page(engine::RectTransform& page);
    static UITemplate Row();
    static UITemplate TaskReward();
};

}  // namespace game
