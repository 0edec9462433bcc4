/*
 * Rebuilds the undisturbed pose from the transform and the remembered noise, samples fresh noise
 * on an advancing clock, then writes pose plus noise back and remembers it for the next round.
 * LateUpdate hands the frame time to Step when auto stepping is on, and Step draws six channels
 * through Sample, each a sum of gradient-noise or sine waves. The remembered noise must match what
 * was last written to the transform, because the next step removes exactly that amount.
 */
#include "engine/camera/FollowCamera.h"

#include <cmath>
#include <cstdint>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {
// A repeatable gradient in [-1, 1] for each lattice point.
float Gradient(int64_t i) {
    auto h = static_cast<uint32_t>(i * 0x9E3779B1u);
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    h ^= h >> 16;
    // Maps the full 32-bit range onto the slope range: a hash of 0 gives -1 and 0xFFFFFFFF gives
    // 1.
    return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

// One-dimensional gradient noise, smooth and roughly in [-1, 1].
float Perlin(double x) {
    double cell = std::floor(x);
    auto i = static_cast<int64_t>(cell);
    auto f = static_cast<float>(x - cell);
    float a = Gradient(i) * f;
    float b = Gradient(i + 1) * (f - 1);
    // This fade has zero slope at both ends of the cell, so neighbouring cells join without a
    // kink; f = 0.5 gives 0.5.
    float s = f * f * f * (f * (f * 6 - 15) + 10);
    // The blend peaks at 0.5, midway between slopes 1 and -1, hence the doubling.
    return 2 * (a + (b - a) * s);
}
}  // namespace

void FollowCamera::SetFollow(Transform* target) {
    m_follow = target ? Ref<SceneObject>(target->gameObject()) : Ref<SceneObject>();
}

Transform* FollowCamera::follow() const {
    SceneObject* o = m_follow.Get();
    return o ? &o->transform() : nullptr;
}

float FollowCamera::Sample(const std::vector<NoiseWave>& waves, int channel) const {
    float sum = 0;
    for (size_t k = 0; k < waves.size(); ++k) {
        const NoiseWave& w = waves[k];
        // Each channel and wave reads its own stretch of noise (or its own phase).
        double seed = 31.7 * channel + 7.3 * static_cast<double>(k);
        double x = m_noiseTime * w.frequency + seed;
        sum += w.amplitude * (w.perlin ? Perlin(x) : static_cast<float>(std::sin(2 * Mathf::PI * x)));
    }
    return sum;
}

void FollowCamera::Step(float scaledDeltaSeconds) {
    m_noiseTime += static_cast<double>(scaledDeltaSeconds) * m_frequencyGain;
    Transform& t = transform();
    // The last step wrote base * noise, so multiplying by the inverse on the right leaves base.
    Quaternion base = t.rotation() * m_noiseRotation.Inverse();
    Transform* target = follow();
    Vector3 basePosition = target ? target->position() + m_offset : t.position() - m_noisePosition;

    Vector3 local, euler;
    if (m_amplitudeGain != 0 && !m_profile.empty()) {
        local = Vector3{Sample(m_profile.position[0], 0), Sample(m_profile.position[1], 1),
                        Sample(m_profile.position[2], 2)} *
                m_amplitudeGain;
        euler = Vector3{Sample(m_profile.rotation[0], 3), Sample(m_profile.rotation[1], 4),
                        Sample(m_profile.rotation[2], 5)} *
                m_amplitudeGain;
    }
    bool turned = !(m_noiseRotation == Quaternion::identity());
    m_noiseEuler = euler;
    m_noiseRotation = euler == Vector3{} ? Quaternion::identity() : Quaternion::Euler(euler);
    // The offset is turned by the rotation before noise, so position shake follows the camera's
    // own axes and ignores the rotation shake.
    m_noisePosition = base * local;
    t.SetPosition(basePosition + m_noisePosition);
    // Without noise now or before, the rotation is left exactly as the game set it.
    if (turned || !(m_noiseRotation == Quaternion::identity())) t.SetRotation((base * m_noiseRotation).normalized());
}

void FollowCamera::LateUpdate() {
    if (m_autoStep) Step(Time::deltaTime());
}

}  // namespace engine
