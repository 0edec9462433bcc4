#pragma once
// The program's audio: the backend chosen by registration, the one mixer, the enabled listeners
// and sources, and the temporary sources of PlayClipAtPoint. It hooks into the frame driver's
// end-of-frame phase on first use: there it advances the backend by the unscaled frame time,
// refreshes every source's volume (for a backend that takes levels) and destroys temporary sources
// whose time is up.
// Until Initialize or SetBackend picks another, the null backend plays (tests always use it).
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class NullAudioBackend;
class SceneObject;

struct AudioSettings {
    bool headless = false;  // never open a device
    int channels = 32;      // voices that can play at once on a device
};

class AudioSystem {
public:
    static AudioSystem& Get();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // SDL_mixer on the default device, or the null backend when headless (one that takes no
    // levels: nobody hears it) or when no device opens (logged).
    void Initialize(const AudioSettings& settings);
    // Registers a backend; every registered source stops first. Null restores the null backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *m_backend; }
    // The null backend when it is the one playing, else null.
    NullAudioBackend* nullBackend();

    AudioMixer& mixer() { return m_mixer; }
    // The first enabled listener, or null.
    AudioListener* listener() const;

    void Update(float unscaledSeconds);
    // Back to the start-up state: null backend, empty mixer, nothing registered (tests).
    void Reset();

private:
    friend class AudioSource;
    friend class AudioListener;
    AudioSystem();
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void DestroyAfter(SceneObject& obj, float realSeconds);

    std::unique_ptr<AudioBackend> m_backend;
    AudioMixer m_mixer;
    std::vector<Ref<AudioSource>> m_sources;
    std::vector<Ref<AudioListener>> m_listeners;
    struct Temporary {
        Ref<SceneObject> obj;
        float seconds;
    };
    std::vector<Temporary> m_temporaries;
};

}  // namespace engine
