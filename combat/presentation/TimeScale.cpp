/*
 * Feeds the time scale system a fresh factor on each new frame of the window, so there is nothing
 * to restore at the end.
 */
#include "combat/presentation/TimeScale.h"

#include "TimeScaleData.pb.h"
#include "combat/base/FrameState.h"
#include "core/GameMain.h"

namespace game {

void TimeScale::Init(const rec::ActionEffectBase& aeb, StateBase&) {
    m_aeb = &aeb;
    m_data = &aeb.GetExtension(rec::timeScaleData);
}

// Over frames 10 to 20 from 1 to 0.2, frame 15 gives t = 0.5 and a factor of 0.6.
float TimeScale::ValueAt(const rec::ActionEffectBase& aeb, const rec::TimeScaleData& data, int frame) {
    const int length = aeb.endfram() - aeb.startfram();
    // A window of zero length would divide by zero; it yields startValue.
    float t = length == 0 ? 0 : static_cast<float>(frame - aeb.startfram()) / static_cast<float>(length);
    if (t < 0) t = 0;
    return data.startvalue() + (data.endvalue() - data.startvalue()) * t;
}

void TimeScale::UpdateEffect(int frame, float) {
    const int fs = FrameState(*m_aeb, frame);
    if (fs < 0 || fs > 2) return;
    GameMain::GetIns().GetTimeScaleSystem().AddOnesScale(ValueAt(*m_aeb, *m_data, frame));
}

}  // namespace game
