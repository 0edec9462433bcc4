/*
 * Queues shakes with a strength fixed at the moment of the request, then ages them each frame and
 * hands the strongest to the follow camera's noise. The device switch is a factor applied at the
 * end, so shakes still run out while it is off.
 */
#include "core/GameCamera.h"

#include <algorithm>

#include "core/DeviceSettings.h"
#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"

namespace game {
namespace {
constexpr float kFrequencyGain = 30;
}

engine::FollowCamera* GameCamera::Follow() const { return gameObject().GetComponent<engine::FollowCamera>(); }

void GameCamera::Awake() {
    m_noicelist.clear();
    if (engine::FollowCamera* cam = Follow()) {
        cam->SetNoiseAmplitudeGain(0);
        cam->SetNoiseFrequencyGain(0);
    }
    SetShakeValue();
}

void GameCamera::SetShakeValue() { m_shakesetting = DeviceSettings::Current().shakestate != 0 ? 0.0f : 1.0f; }

void GameCamera::ShakeCamera(engine::Vector3 pos, ShakeType shakeType, float wave, float time) {
    if (shakeType == ShakeType::Null) return;
    engine::FollowCamera* cam = Follow();
    float offset = cam ? cam->followOffset().magnitude() : 0.0f;
    // The camera's own follow distance is taken off: a shake 15 units away with an offset of
    // length 12 counts as 3. Near ones can come out negative.
    float d = (pos - transform().position()).magnitude() - offset;
    NoisePara p;
    p.amplitude = distancecurve.Evaluate(d) * wave;
    p.noicetime = time;
    p.curve = shakeType == ShakeType::Hold ? &hold : &Damping;
    m_noicelist.push_back(p);
}

void GameCamera::Update() {
    float dt = engine::Time::deltaTime();
    float gain = 0;
    for (size_t i = 0; i < m_noicelist.size();) {
        NoisePara& p = m_noicelist[i];
        p.m_delay += dt;
        // Expired shakes go before the division below, so a time of zero or less never becomes a
        // divisor.
        if (p.noicetime <= p.m_delay) {
            m_noicelist.erase(m_noicelist.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // With the default Damping curve, amplitude 2 at half its time gives 0.5 * 2 = 1.
        gain = std::max(gain, p.curve->Evaluate(p.m_delay / p.noicetime) * p.amplitude);
        ++i;
    }
    if (engine::FollowCamera* cam = Follow()) {
        cam->SetNoiseAmplitudeGain(gain * m_shakesetting);
        cam->SetNoiseFrequencyGain(kFrequencyGain);
    }
}

}  // namespace game
