#pragma once
// The offers a run's visitors open (the hermit's two buffs, the prize wheel and the buff wheel it
// hands over to), as the automatic player meets them: it counts each one it sees open and takes it
// as a player would: the hermit's left buff (the right one when the left pool is spent), the prize
// wheel's start, the buff wheel's video once and, when the video brought no spin, its exit. Asked
// by the way home whether to leave the run, it stays.
#include <string>

#include "autoplay/RunSummary.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class RunOffers {
public:
    // The buttons of the offer screens, in the order they are tried.
    static constexpr const char* kHermitBuff = "HermitLeftBuff";
    static constexpr const char* kHermitOther = "HermitRightBuff";
    static constexpr const char* kPrizeStart = "LotteryStartButton";
    static constexpr const char* kBuffVideo = "LotteryBuffVideoButton";
    static constexpr const char* kBuffExit = "LotteryBuffExitButton";
    static constexpr const char* kStayInRun = "ReturnStayButton";  // the return dialog's
    // Looks at the screens (one every few frames) given the video before the wheel is left.
    static constexpr int kVideoWaitLooks = 24;

    // Counts into the summary every offer open now that was not open at the last look.
    void Note(RunSummary& summary);
    // Presses the next button of an open offer; the name pressed, or "" when none was.
    std::string Press();

private:
    engine::Ref<engine::SceneObject> m_hermit, m_prize, m_buff;  // the offers open at the last look
    engine::Ref<engine::SceneObject> m_videoPressed;             // the buff wheel whose video was asked for
    int m_videoWait = 0;                                         // looks left before leaving it unspun
};

}  // namespace game
