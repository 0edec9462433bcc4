#pragma once
// Plays through SDL_mixer on the default audio device. Every clip is decoded whole into a chunk
// and plays on a mixer channel, so music and sounds mix the same way and each voice has its own
// volume. Pitch is not supported by SDL_mixer and is ignored.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Null, with a log line, when SDL audio or the mixer cannot open a device.
    static std::unique_ptr<SdlAudioBackend> Open(int channels);
    ~SdlAudioBackend() override;

    std::string_view name() const override { return "sdl_mixer"; }
    Decoded Decode(std::string_view bytes, std::string_view clipName) override;
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId, float) override {}
    bool IsAlive(VoiceId voice) const override;
    void Update(float) override {}

    // The open device; clips hold it too, so it closes after the last of them.
    class Device;

private:
    explicit SdlAudioBackend(std::shared_ptr<Device> device, int channels);
    // The channel of a live voice, or -1.
    int ChannelOf(VoiceId voice) const;

    std::shared_ptr<Device> m_device;
    std::vector<uint32_t> m_serials;  // per channel, bumped by every Play on it
};

}  // namespace engine
