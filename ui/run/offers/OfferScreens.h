#pragma once
// Registration of the run's offer screens: the hermit (two free buffs, take one), the lottery
// prize wheel with its buff wheel panel, the same screen opened straight at the buff wheel, and
// their components. Skill data opens them by type.
#include "ui/framework/UITemplate.h"

namespace game {

void RegisterOfferScreens();

class OfferScreens {
public:
    static constexpr int kHermitTitle = 43705;
    static constexpr int kHermitHint = 43706;
    static constexpr int kLotteryTitle = 43707;
    static constexpr int kSpin = 43708;
    static constexpr int kBuffWheelTitle = 43709;
    static constexpr int kBuffWheelHint = 43710;
    static constexpr int kLeave = 43711;
    static constexpr int kWatch = 10512;
    // The prize wheel holds at most this many cells (one per prize); the buff wheel always this many.
    static constexpr int kWheelCells = 8;

    static UITemplate Hermit();
    // startAtBuffWheel: the screen opens on the buff wheel, with no prize wheel before it.
    static UITemplate Lottery(bool startAtBuffWheel);
};

}  // namespace game
