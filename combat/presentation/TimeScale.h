#pragma once
// A straight ramp of the global time scale over the window: on every authored frame from the
// first to the last it adds a one-step factor from startValue to endValue, in proportion to how
// far the frame lies into the window.
#include "combat/actors/IActionEffect.h"

namespace rec {
class TimeScaleData;
}

namespace game {

class TimeScale : public IActionEffect {
public:
    void Init(const rec::ActionEffectBase& aeb, StateBase& state) override;
    void UpdateEffect(int frame, float dtscale) override;
    void RepeatUpdateEffect(int, float) override {}
    void StopEffect() override {}

    // The factor at an authored frame of the window.
    static float ValueAt(const rec::ActionEffectBase& aeb, const rec::TimeScaleData& data, int frame);

private:
    const rec::ActionEffectBase* m_aeb = nullptr;
    const rec::TimeScaleData* m_data = nullptr;
};

}  // namespace game
