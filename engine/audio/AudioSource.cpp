/*
 * Drives one main voice and a list of overlapping one-shot voices on the current backend, holding
 * just their ids, since a voice can end there on its own. Play and PlayOneShot start voices at the
 * effective volume, and Refresh, called by the audio system, later forgets ended voices and
 * resends volume and pitch. One pause flag covers the main voice and the one-shots together.
 * Enabling registers the source with the audio system, and disabling silences it before it is
 * unregistered.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    LogWarning(std::string("audio: ") + what + " on the disabled source of " + gameObject().name() + " is ignored");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!m_clip) {
        LogWarning("audio: Play without a clip on " + gameObject().name());
        return;
    }
    AudioBackend& backend = AudioSystem::Get().backend();
    // The old voice is stopped before its id is overwritten; otherwise it would play on with
    // nothing left to stop it by. With no voice the id is 0, which the backends ignore.
    backend.Stop(m_voice);
    m_paused = false;
    // The pause flag is shared, so one-shots held by an earlier Pause have to resume here as well:
    // once the flag is false, UnPause returns early and would leave them stuck.
    for (const OneShot& s : m_oneShots) backend.SetPaused(s.voice, false);
    m_voice = backend.Play(*m_clip, m_loop, EffectiveVolume());
    if (m_voice && m_pitch != 1) backend.SetPitch(m_voice, m_pitch);
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioSystem::Get().backend();
    backend.Stop(m_voice);
    m_voice = 0;
    for (const OneShot& s : m_oneShots) backend.Stop(s.voice);
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause() {
    if (m_paused) return;
    m_paused = true;
    AudioBackend& backend = AudioSystem::Get().backend();
    backend.SetPaused(m_voice, true);
    for (const OneShot& s : m_oneShots) backend.SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    AudioBackend& backend = AudioSystem::Get().backend();
    backend.SetPaused(m_voice, false);
    for (const OneShot& s : m_oneShots) backend.SetPaused(s.voice, false);
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (!clip) {
        LogWarning("audio: PlayOneShot without a clip on " + gameObject().name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // A NaN, infinite or negative scale becomes 0. Scales above 1 are kept, and only the product
    // is capped: volume 0.5 with scale 3 gives 1.5, sent as 1.
    float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    AudioBackend& backend = AudioSystem::Get().backend();
    VoiceId v = backend.Play(*clip, false, std::min(EffectiveVolume() * scale, 1.0f));
    if (!v) return;
    if (m_pitch != 1) backend.SetPitch(v, m_pitch);
    // A one-shot started during a pause is held too, so that UnPause releases it with the rest.
    if (m_paused) backend.SetPaused(v, true);
    // Without per-frame refreshes nothing else lets ended ones go.
    if (!backend.takesLevels()) DropEndedOneShots(backend);
    m_oneShots.push_back({v, scale});
}

bool AudioSource::isPlaying() const {
    if (m_paused) return false;
    const AudioBackend& backend = AudioSystem::Get().backend();
    // The backend is asked because a stored id can outlast its sound, above all when no Refresh
    // runs to clear it.
    if (backend.IsAlive(m_voice)) return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(),
                       [&](const OneShot& s) { return backend.IsAlive(s.voice); });
}

void AudioSource::SetVolume(float volume) { m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    // The conditions are negated so that NaN, which fails each comparison, is refused too.
    if (!(minDistance >= 0) || !(maxDistance > minDistance)) {
        LogWarning("audio: source distances need 0 <= min < max, keeping the old ones on " + gameObject().name());
        return;
    }
    m_minDistance = minDistance;
    m_maxDistance = maxDistance;
}

float AudioSource::EffectiveVolume() const {
    AudioSystem& audio = AudioSystem::Get();
    float v = m_volume * audio.mixer().GroupGain(m_group);
    // Without an enabled listener a spatial source keeps its undimmed volume.
    if (m_spatial)
        if (const AudioListener* l = audio.listener())
            v *= l->Attenuation(transform().position(), m_minDistance, m_maxDistance);
    return v;
}

void AudioSource::DropEndedOneShots(const AudioBackend& backend) {
    std::erase_if(m_oneShots, [&](const OneShot& s) { return !backend.IsAlive(s.voice); });
}

void AudioSource::Refresh() {
    AudioBackend& backend = AudioSystem::Get().backend();
    if (m_voice && !backend.IsAlive(m_voice)) m_voice = 0;
    DropEndedOneShots(backend);
    if (!m_voice && m_oneShots.empty()) return;
    float v = EffectiveVolume();
    if (m_voice) {
        backend.SetVolume(m_voice, v);
        backend.SetPitch(m_voice, m_pitch);
    }
    for (const OneShot& s : m_oneShots) {
        backend.SetVolume(s.voice, std::min(v * s.scale, 1.0f));
        backend.SetPitch(s.voice, m_pitch);
    }
}

void AudioSource::OnEnable() { AudioSystem::Get().AddSource(*this); }

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Get().RemoveSource(*this);
}

AudioSource* AudioSource::PlayClipAtPoint(ClipPtr clip, Vector3 position, float volume, float lifetimeSeconds) {
    if (!clip) {
        LogWarning("audio: PlayClipAtPoint without a clip");
        return nullptr;
    }
    SceneObject* obj = SceneObject::Create("One shot audio");
    obj->transform().SetPosition(position);
    auto* source = obj->AddComponent<AudioSource>();
    source->SetSpatial(true);
    source->SetVolume(volume);
    // The length is read before the clip is moved away on the next line. A lifetime of 0 ends the
    // object at the next audio update.
    float seconds = lifetimeSeconds >= 0 ? lifetimeSeconds : clip->length();
    source->SetClip(std::move(clip));
    source->Play();
    AudioSystem::Get().DestroyAfter(*obj, seconds);
    return source;
}

}  // namespace engine
