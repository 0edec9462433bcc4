#pragma once
// The idle reward popup and the mail screens: their templates, and the filler that puts them into
// a scene's screen table.
#include <vector>

#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace game {

// Registers the components by name and puts UIIdleReward, UIEmail and UIEmailRewardContent (each
// made anew at its opening) into the table.
void RegisterIdleScreens(std::vector<UIScreenEntry>& table);

class IdleScreens {
public:
    static UITemplate IdleReward();
    static UITemplate Email();
    static UITemplate EmailRewardContent();
};

}  // namespace game
