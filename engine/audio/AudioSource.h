#pragma once
// Plays clips on its object: one main clip (looped or not) plus overlapping one-shots. The
// volume sent to the backend is volume x the mixer gain of its output group x (for spatial
// sources) the listener's distance attenuation, refreshed once per frame. Disabling or
// destroying the source stops everything it plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    // --- Clip and playback ---
    void SetClip(ClipPtr clip) { m_clip = std::move(clip); }
    const ClipPtr& clip() const { return m_clip; }
    // Starts the clip from the beginning (restarting it when it plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays clip once over whatever plays already, at volume x volumeScale.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1);
    // Something plays and the source is not paused.
    bool isPlaying() const;

    // --- Settings ---
    void SetLoop(bool loop) { m_loop = loop; }
    bool loop() const { return m_loop; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float volume() const { return m_volume; }
    // Kept and passed on; backends without pitch control ignore it.
    void SetPitch(float pitch) { m_pitch = pitch; }
    float pitch() const { return m_pitch; }
    // The mixer group this source plays through; empty for none.
    void SetOutputGroup(std::string group) { m_group = std::move(group); }
    const std::string& outputGroup() const { return m_group; }
    // Spatial sources fade with distance to the listener between min and max distance.
    void SetSpatial(bool spatial) { m_spatial = spatial; }
    bool spatial() const { return m_spatial; }
    void SetDistances(float minDistance, float maxDistance);
    float minDistance() const { return m_minDistance; }
    float maxDistance() const { return m_maxDistance; }

    // volume x group gain x listener attenuation, as now.
    float EffectiveVolume() const;
    // The backend voice of the main clip (0 when none), for tests and diagnostics.
    VoiceId voice() const { return m_voice; }

    // A temporary spatial source at position that plays clip once and is destroyed after
    // lifetimeSeconds of real time (the clip's length when negative). Null for a null clip.
    // The pointer is valid for this frame only.
    static AudioSource* PlayClipAtPoint(ClipPtr clip, Vector3 position, float volume = 1,
                                        float lifetimeSeconds = -1);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    // Drops ended voices and sends the current volumes and pitch (called once per frame, unless
    // the backend takes no levels).
    void Refresh();
    void DropEndedOneShots(const AudioBackend& backend);
    bool CanPlay(const char* what) const;

    struct OneShot {
        VoiceId voice;
        float scale;
    };
    ClipPtr m_clip;
    VoiceId m_voice = 0;
    std::vector<OneShot> m_oneShots;
    bool m_loop = false;
    bool m_paused = false;
    bool m_spatial = false;
    float m_volume = 1;
    float m_pitch = 1;
    float m_minDistance = 1;
    float m_maxDistance = 500;
    std::string m_group;
};

}  // namespace engine
