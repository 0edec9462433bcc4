#pragma once
// The sound service: one object kept across scenes with the listener, a looping music source, a
// source for interface sounds and loops, and the settings of positional one-shots. Its mixer
// volumes follow the device's music and sound switches (-80 dB is mute). Without its template the
// service stays silent: every call is accepted and plays nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioClip;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class GameSound : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static GameSound& GetIns();

    // Mixer values in dB when the matching switch is on: music sits under the sounds, and the
    // many positional sounds of a fight a little under the interface's.
    float musicVolume = -10;
    float uiSoundVolume = 0;
    float wordSoundVolume = -3;

    void PlayMusic(Clip msc);
    // Fades the music's pitch to 0 over fadetime seconds, then stops it.
    void StopMusic(float fadetime);
    void StopMusic();
    void PlaySound(Clip sd);
    // Stops the interface source and plays the named sound asset (see LoadClip) once.
    void PlaySound(const std::string& sound);
    void PlayLoopSound(Clip sd);
    void StopLoopSound();
    // A positional copy playing sd once at pos; destroyed after playtime seconds when above 0.
    // Null for a null clip.
    engine::AudioSource* PlaySound(Clip sd, engine::Vector3 pos, float volume, float playtime);
    // Hears from the camera from now on. The service stays a top-level kept object and copies the
    // camera's pose every frame: parented under a scene's camera it would die with that scene.
    void SetCamera(engine::Transform& camtrans);
    void SetMusicState();
    void SetSoundState();

    bool IsSilent() const { return m_silent; }
    engine::AudioSource* MusicSource() const { return m_gameBgm.Get(); }
    engine::AudioSource* InterfaceSource() const { return m_gameUISound.Get(); }

    // Loads a sound asset of the shared bundle, name + ".wav" or else name + ".mp3"; null, logged
    // as "no sound named", when neither is there. A clip still held elsewhere is shared; one
    // without decoded samples (the silent backend's) weighs only a name and a length, so the
    // sound centre keeps it while it lives and a model spawned on every map reads it once.
    static Clip LoadClip(const std::string& name);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::AudioSource> m_gameBgm;
    engine::Ref<engine::AudioSource> m_gameUISound;
    bool m_silent = false;
    std::vector<Clip> m_keptClips;  // see LoadClip
    engine::Vector3 m_localpos;
    engine::Ref<engine::SceneObject> m_camera;

    void FollowCamera();
};

}  // namespace game
