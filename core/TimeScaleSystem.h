#pragma once
// The global time scale: a base factor screens set to freeze the game, timed ramps, and one-step
// factors that hold until the next logic step. Sources combine by their minimum (never above 1),
// times the base factor.
#include <vector>

#include "core/TimeValue.h"

namespace game {

class TimeScaleSystem {
public:
    void AddTimeScale(float sv, float ev, float time) { m_scales.emplace_back(sv, ev, time); }
    void AddOnesScale(float value) { m_onescales.push_back(value); }
    void SetBaseTimeScale(float ts) { m_baseTimeScale = ts; }
    float GetBaseTimeScale() const { return m_baseTimeScale; }

    // First thing of every logic step: the one-step factors expire.
    void StepUpdate(float dt);
    // Once per frame with the unscaled frame time: ages the ramps and sets the engine time scale.
    void FrameUpdate(float unscaledDt);
    float GetTimeScale() const;

private:
    float m_baseTimeScale = 1.0f;
    std::vector<TimeValue> m_scales;
    std::vector<float> m_onescales;
    bool m_steppedThisFrame = false;
};

}  // namespace game
