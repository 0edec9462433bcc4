#pragma once
// Keeps its object at a fixed world-space offset from a follow target and adds noise on top.
// Each step (in LateUpdate by the scaled frame time, or by an explicit Step) the camera is put at
// target + offset and the noise of this moment is added to its position and rotation; the
// previous step's noise is taken out first, so noise never accumulates and a rotation the game
// sets between steps is kept. Without a target the camera stays where it is, noise aside.
// Noise time advances by scaled time x frequency gain; the game sets the amplitude gain every
// frame (0 means no shake at all).
#include <utility>

#include "engine/camera/NoiseProfile.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class SceneObject;
class Transform;

class FollowCamera : public Component {
public:
    static constexpr float kDefaultFrequencyGain = 30;

    // --- Follow stage ---
    void SetFollow(Transform* target);
    // The target's transform, or null when none is set or it was destroyed.
    Transform* follow() const;
    void SetFollowOffset(Vector3 offset) { m_offset = offset; }
    Vector3 followOffset() const { return m_offset; }

    // --- Noise stage ---
    void SetNoiseProfile(NoiseProfile profile) { m_profile = std::move(profile); }
    const NoiseProfile& noiseProfile() const { return m_profile; }
    void SetNoiseAmplitudeGain(float gain) { m_amplitudeGain = gain; }
    float noiseAmplitudeGain() const { return m_amplitudeGain; }
    void SetNoiseFrequencyGain(float gain) { m_frequencyGain = gain; }
    float noiseFrequencyGain() const { return m_frequencyGain; }
    // The noise added by the last step (position in world units, rotation as Euler degrees).
    Vector3 noisePosition() const { return m_noisePosition; }
    Vector3 noiseRotation() const { return m_noiseEuler; }

    // --- Stepping ---
    // When false, LateUpdate leaves the camera alone and the owner calls Step.
    void SetAutoStep(bool autoStep) { m_autoStep = autoStep; }
    void Step(float scaledDeltaSeconds);

    void LateUpdate() override;

private:
    float Sample(const std::vector<NoiseWave>& waves, int channel) const;

    Ref<SceneObject> m_follow;
    Vector3 m_offset;
    NoiseProfile m_profile;
    float m_amplitudeGain = 1;
    float m_frequencyGain = kDefaultFrequencyGain;
    double m_noiseTime = 0;
    bool m_autoStep = true;
    Vector3 m_noisePosition;      // world offset applied by the last step
    Quaternion m_noiseRotation;   // local rotation applied by the last step
    Vector3 m_noiseEuler;
};

}  // namespace engine
