#pragma once
// Sits on the level's follow camera and turns shake requests into the camera's noise amplitude.
// Shakes combine by their strongest, not their sum, and freeze with the game's time scale.
#include <vector>

#include "core/NoisePara.h"
#include "core/ShakeType.h"
#include "engine/camera/FollowCamera.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace game {

class GameCamera : public engine::Component {
public:
    // --- Scene settings ---
    engine::AnimationCurve distancecurve = engine::AnimationCurve::Constant(1);  // strength by distance
    engine::AnimationCurve Damping = engine::AnimationCurve::Linear(0, 1, 1, 0);
    engine::AnimationCurve hold = engine::AnimationCurve::Constant(1);

    // --- Interface ---
    void ShakeCamera(engine::Vector3 pos, ShakeType shakeType, float wave, float time);
    // Reads the device's shake switch.
    void SetShakeValue();
    size_t RunningShakes() const { return m_noicelist.size(); }
    float ShakeSetting() const { return m_shakesetting; }

    void Awake() override;
    void Update() override;

private:
    engine::FollowCamera* Follow() const;
    std::vector<NoisePara> m_noicelist;
    float m_shakesetting = 1;
};

}  // namespace game
