#pragma once
// The interface the audio system plays through: SDL_mixer on a device, or the null backend
// (headless runs and tests). A voice is one playing clip; its id stops naming anything once the
// voice ends, so stale ids are harmless.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;
class AudioClipData;

using VoiceId = uint64_t;  // 0 is no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    struct Decoded {
        bool ok = false;
        float lengthSeconds = 0;
        std::unique_ptr<AudioClipData> data;
    };
    virtual Decoded Decode(std::string_view bytes, std::string_view clipName) = 0;

    // volume is the effective linear volume, 0..1. Returns 0 when nothing could be played.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Backends without pitch control ignore it.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // Playing or paused, not yet ended.
    virtual bool IsAlive(VoiceId voice) const = 0;
    // Once per frame with the unscaled frame length (sound plays in real time).
    virtual void Update(float realSeconds) = 0;
    // False for a backend nobody hears (headless runs): the audio system then sends it no
    // per-frame volumes or pitches. Voices still start, pause, stop and run out as on any other.
    virtual bool takesLevels() const { return true; }
};

}  // namespace engine
