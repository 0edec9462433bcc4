#pragma once
// The silent backend: it plays nothing but keeps every voice with its clip name, volume and play
// time, and a record of what was played, so tests can read what would have been heard. The record
// keeps the latest plays only: a headless session plays for hours and must not grow with them.
// Non-looping voices end after their clip's length of real time (at once for an unknown length).
// Headless runs use one that takes no per-frame levels: nobody reads them there.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        bool loop = false;
        bool paused = false;
        float volume = 0;
        float pitch = 1;
        float length = 0;
        float elapsed = 0;
    };
    struct Played {
        std::string clip;
        float volume = 0;  // effective volume when it started
        bool loop = false;
    };

    explicit NullAudioBackend(bool takesLevels = true) : m_takesLevels(takesLevels) {}
    std::string_view name() const override { return "null"; }
    // Accepts wav (length read from its header), ogg and mp3 (length unknown, 0); anything
    // else fails.
    Decoded Decode(std::string_view bytes, std::string_view clipName) override;
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsAlive(VoiceId voice) const override { return Find(voice) != nullptr; }
    void Update(float realSeconds) override;
    bool takesLevels() const override { return m_takesLevels; }

    // At most this many plays are on record; the oldest half goes when it is full.
    static constexpr size_t kPlayedKept = 1024;

    // --- What tests read ---
    const std::vector<Voice>& voices() const { return m_voices; }
    const Voice* Find(VoiceId voice) const;
    const std::vector<Played>& played() const { return m_played; }
    void ClearPlayed() { m_played.clear(); }

private:
    Voice* FindMutable(VoiceId voice);
    std::vector<Voice> m_voices;
    std::vector<Played> m_played;
    VoiceId m_next = 1;
    bool m_takesLevels;
};

}  // namespace engine
