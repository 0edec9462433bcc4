#include "core/TimeScaleSystem.h"

#include <cstddef>

#include "engine/app/Time.h"

namespace game {

void TimeScaleSystem::StepUpdate(float) {
    m_onescales.clear();
    m_steppedThisFrame = true;
}

void TimeScaleSystem::FrameUpdate(float unscaledDt) {
    // A factor left over from a frame that ran no step would otherwise hold for good: a factor of
    // 0 stops the steps that are the only thing clearing it.
    if (!m_steppedThisFrame) m_onescales.clear();
    m_steppedThisFrame = false;
    for (std::size_t i = 0; i < m_scales.size();) {
        m_scales[i].delta -= unscaledDt;
        if (m_scales[i].delta <= 0)
            m_scales.erase(m_scales.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    engine::Time::SetTimeScale(GetTimeScale());
}

float TimeScaleSystem::GetTimeScale() const {
    float a = 1.0f;
    for (const TimeValue& t : m_scales) {
        float v = t.GetValue();
        if (v < a) a = v;
    }
    for (float f : m_onescales)
        if (f < a) a = f;
    return a * m_baseTimeScale;
}

}  // namespace game
