#pragma once
// Registration of the run's pause screen: its component and its screen template.
#include "ui/framework/UITemplate.h"

namespace game {

void RegisterPauseScreens();

class PauseScreens {
public:
    // The pause screen: the buff list, the three switches, the quality slider, Continue and Leave.
    static UITemplate Pause();
    // One static buff cell of the pause list (icon and name).
    static UITemplate BuffItem();
};

}  // namespace game
