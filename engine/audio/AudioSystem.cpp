/*
 * Owns the backend and the mixer, and keeps references to enabled sources and listeners that read
 * as null once their object is gone. Sources reach the backend through here, and the end-of-frame
 * hook drives Update. Update advances the backend first, so that voices ending in this frame are
 * already gone when the sources refresh, and counts down the temporary objects last.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() : m_backend(std::make_unique<NullAudioBackend>()) {
    // The lambda calls Get when the frame ends, after construction is over. Calling Get directly
    // in this constructor would re-enter the initialization of the static it is building.
    FrameDriver::Get().AddHook(FramePhase::EndOfFrame, [] { AudioSystem::Get().Update(Time::unscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Initialize(const AudioSettings& settings) {
    if (settings.headless) {
        SetBackend(std::make_unique<NullAudioBackend>(false));
        Log("audio: headless, playing silently");
        return;
    }
    std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::Open(settings.channels);
    if (!sdl) {
        LogWarning("audio: playing silently");
        SetBackend(nullptr);
        return;
    }
    SetBackend(std::move(sdl));
    Log("audio: playing through " + std::string(m_backend->name()));
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Sources stop while the old backend is still in place, because their ids mean nothing to
    // another one. A new null backend counts from 1 again, so a leftover id 1 would name its first
    // voice.
    for (const Ref<AudioSource>& r : m_sources)
        if (AudioSource* s = r.Get()) s->Stop();
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(m_backend.get()); }

AudioListener* AudioSystem::listener() const {
    for (const Ref<AudioListener>& r : m_listeners)
        if (AudioListener* l = r.Get()) return l;
    return nullptr;
}

void AudioSystem::AddSource(AudioSource& source) { m_sources.emplace_back(source); }

void AudioSystem::RemoveSource(AudioSource& source) {
    Ref<AudioSource> r(source);
    std::erase(m_sources, r);
}

void AudioSystem::AddListener(AudioListener& listener) { m_listeners.emplace_back(listener); }

void AudioSystem::RemoveListener(AudioListener& listener) {
    Ref<AudioListener> r(listener);
    std::erase(m_listeners, r);
}

void AudioSystem::DestroyAfter(SceneObject& obj, float realSeconds) {
    m_temporaries.push_back({Ref<SceneObject>(obj), realSeconds});
}

void AudioSystem::Update(float unscaledSeconds) {
    m_backend->Update(unscaledSeconds);
    std::erase_if(m_sources, [](const Ref<AudioSource>& r) { return !r; });
    std::erase_if(m_listeners, [](const Ref<AudioListener>& r) { return !r; });
    if (m_backend->takesLevels())
        for (size_t i = 0; i < m_sources.size(); ++i)
            if (AudioSource* s = m_sources[i].Get()) s->Refresh();
    for (size_t i = 0; i < m_temporaries.size();) {
        Temporary& t = m_temporaries[i];
        t.seconds -= unscaledSeconds;
        if (!t.obj || t.seconds <= 0) {
            // The object is fetched before the erase, which leaves t referring to another entry or
            // to none. The next entry moves into slot i, so i does not advance. With frames of 0.2
            // s, a lifetime of 0.5 s counts 0.3, 0.1, -0.1 and ends in the third update.
            SceneObject* o = t.obj.Get();
            m_temporaries.erase(m_temporaries.begin() + static_cast<std::ptrdiff_t>(i));
            if (o) Destroy(o);
            continue;
        }
        ++i;
    }
}

void AudioSystem::Reset() {
    // This comes first because it stops the sources through the list cleared below. Pending
    // temporary objects are merely forgotten, not destroyed.
    SetBackend(nullptr);
    m_mixer.Clear();
    m_sources.clear();
    m_listeners.clear();
    m_temporaries.clear();
}

}  // namespace engine
