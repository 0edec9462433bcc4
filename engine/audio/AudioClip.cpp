/*
 * Builds clips from encoded bytes through the audio system's current backend, or from a name and
 * length alone.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace engine {

// A NaN, infinite or negative length becomes 0, so length() is always finite and never negative.
AudioClip::AudioClip(std::string name, float lengthSeconds, std::unique_ptr<AudioClipData> data)
    : m_name(std::move(name)),
      m_length(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0f),
      m_data(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view bytes, std::string name) {
    // Decode must run before name is moved into the clip below.
    AudioBackend::Decoded d = AudioSystem::Get().backend().Decode(bytes, name);
    if (!d.ok) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), d.lengthSeconds, std::move(d.data));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, nullptr);
}

}  // namespace engine
