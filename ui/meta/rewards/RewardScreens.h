#pragma once
// The reward popups and the reward fly-in: their templates, and the filler that puts the popups
// and the item details into the lobby's screen table and registers the fly-in's template for the
// lobby's manager.
#include <vector>

#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace game {

// Registers the components by name and the fly-in template (UIType UIRewardAnimation), and puts
// UIReward, UIRewardAndVedio, UIShowReward and the item details UIItemDes and
// UIItemDesHaveGoToBtn (each made anew at its opening) into the table.
void RegisterRewardScreens(std::vector<UIScreenEntry>& table);

class RewardScreens {
public:
    static UITemplate Reward();
    static UITemplate RewardAndVedio();
    static UITemplate ShowReward();
};

}  // namespace game
