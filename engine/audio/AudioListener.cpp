/*
 * Computes linear distance rolloff and registers the listener with the audio system while it is
 * enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/object/Transform.h"

namespace engine {

float AudioListener::Attenuation(Vector3 sourcePosition, float minDistance, float maxDistance) const {
    float d = Vector3::Distance(transform().position(), sourcePosition);
    if (d <= minDistance) return 1;
    if (d >= maxDistance) return 0;
    // Here minDistance < d < maxDistance, so the divisor is positive: 2, 4 and 10 give 1 - 2/8 =
    // 0.75.
    return 1 - (d - minDistance) / (maxDistance - minDistance);
}

void AudioListener::OnEnable() { AudioSystem::Get().AddListener(*this); }
void AudioListener::OnDisable() { AudioSystem::Get().RemoveListener(*this); }

}  // namespace engine
