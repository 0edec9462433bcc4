/*
 * Builds one sound object on first use and plays everything through sources bound to three mixer
 * groups. Music has its own source, interface one-shots and loops share a second, and each
 * positional sound gets a new object of its own. Awake exposes the group volumes by name, and
 * SetMusicState and SetSoundState then write to those names from the device switches. Clips arrive
 * ready loaded or by name through LoadClip, and every frame the listener's pose is copied from the
 * camera last given to SetCamera.
 */
#include "core/GameSound.h"

#include <map>

#include "PrefabData.pb.h"
#include "core/DeviceSettings.h"
#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {
engine::Ref<GameSound> g_inst;

const std::string kMusicGroup = "Music";
const std::string kSoundGroup = "Sound";
const std::string kWordGroup = "WordSound";
constexpr float kMute = -80.0f;

engine::AudioSource* MakeSource(engine::SceneObject& parent, const std::string& name, const std::string& group) {
    engine::SceneObject* obj = engine::SceneObject::CreateChild(name, parent.transform());
    auto* src = obj->AddComponent<engine::AudioSource>();
    src->SetOutputGroup(group);
    return src;
}
}  // namespace

// Returns the live instance or builds it. A missing template still gives a working object, so
// callers need no null check.
GameSound& GameSound::GetIns() {
    if (GameSound* s = g_inst.Get()) return *s;
    std::shared_ptr<const rec::PrefabData> tpl = ResLoader::GetObject(ResLoader::SoundPack, ResLoader::SoundCenter, ResLoader::GameSound);
    engine::SceneObject* obj = nullptr;
    if (tpl) obj = engine::PrefabInstantiator::Instantiate(*tpl, {}, engine::Quaternion::identity());
    bool silent = obj == nullptr;
    if (silent) {
        engine::LogError("sound: template \"" + ResLoader::GameSound + "\" is missing; the game plays silent");
        obj = engine::SceneObject::Create(ResLoader::GameSound);
    }
    GameSound* s = obj->GetComponent<GameSound>();
    // A template may already carry the component, which then keeps its own settings. The fallback
    // object is bare, so a missing template always passes through this branch and sets m_silent.
    if (!s) {
        s = obj->AddComponent<GameSound>();
        s->m_silent = silent;
    }
    engine::DontDestroyOnLoad(*obj);
    // Until this assignment a nested GetIns call would find no instance and build a second one.
    g_inst = s;
    return *s;
}

// The names exposed here must match those passed to SetFloat below. A listener is added only when
// the template brought none.
void GameSound::Awake() {
    engine::AudioMixer& mixer = engine::AudioSystem::Get().mixer();
    mixer.ExposeVolume("MusicVolume", kMusicGroup);
    mixer.ExposeVolume("SoundVolume", kSoundGroup);
    mixer.ExposeVolume("WordSoundVolume", kWordGroup);
    if (!gameObject().GetComponent<engine::AudioListener>()) gameObject().AddComponent<engine::AudioListener>();
    engine::AudioSource* bgm = MakeSource(gameObject(), "Music", kMusicGroup);
    bgm->SetLoop(true);
    m_gameBgm = bgm;
    m_gameUISound = MakeSource(gameObject(), "InterfaceSound", kSoundGroup);
}

void GameSound::Start() {
    SetMusicState();
    SetSoundState();
}

GameSound::Clip GameSound::LoadClip(const std::string& name) {
    // Clips are shared while anyone holds them, so a model spawned again and again decodes its
    // sounds once.
    static std::map<std::string, std::weak_ptr<const engine::AudioClip>> loaded;
    // Indexing adds an empty entry for a new name; its lock gives null, so the load below goes
    // ahead.
    if (Clip held = loaded[name].lock()) return held;
    std::optional<std::string> bytes;
    // The .mp3 is read only when there is no .wav, so the .wav wins when both exist.
    for (const char* ext : {".wav", ".mp3"})
        if (!bytes) bytes = ResLoader::LoadBytes(ResLoader::SoundPack, name + ext);
    if (!bytes) {
        engine::LogWarning("sound: no sound named " + name);
        return nullptr;
    }
    Clip clip = engine::AudioClip::Load(*bytes, name);
    loaded[name] = clip;
    // The map holds weak pointers only, so a clip without samples needs this owner to outlive its
    // users. Using g_inst rather than GetIns keeps a mere load from creating the service.
    if (GameSound* centre = g_inst.Get(); centre && clip && !clip->data()) centre->m_keptClips.push_back(clip);
    return clip;
}

void GameSound::PlayMusic(Clip msc) {
    engine::AudioSource* src = m_gameBgm.Get();
    if (!src || m_silent) return;
    src->Stop();
    src->SetClip(std::move(msc));
    src->SetLoop(true);
    src->Play();
}

void GameSound::StopMusic(float fadetime) {
    engine::AudioSource* src = m_gameBgm.Get();
    if (!src) return;
    engine::Ref<engine::AudioSource> ref(src);
    // The callbacks hold refs and test them, because the source or the service can be destroyed
    // before the fade ends.
    engine::Tween::To<float>(
        ref, [ref] { return ref ? ref->pitch() : 0.0f; }, [ref](float p) { if (ref) ref->SetPitch(p); }, 0.0f, fadetime)
        .SetUpdate(true)  // music plays in real time: a frozen game still ends the fade
        .OnComplete([this, self = engine::Ref<GameSound>(this)] {
            if (self) StopMusic();
        });
}

void GameSound::StopMusic() {
    if (engine::AudioSource* src = m_gameBgm.Get()) {
        // A finished fade leaves the pitch at 0 and PlayMusic does not set it, so it is restored
        // here.
        src->SetPitch(1);
        src->Stop();
    }
}

void GameSound::PlaySound(Clip sd) {
    engine::AudioSource* src = m_gameUISound.Get();
    if (src && sd && !m_silent) src->PlayOneShot(std::move(sd));
}

void GameSound::PlaySound(const std::string& sound) {
    engine::AudioSource* src = m_gameUISound.Get();
    if (!src) return;
    // Stopping comes before loading, so an unknown name still cuts off whatever the interface
    // source was playing.
    src->Stop();
    if (Clip clip = LoadClip(sound); clip && !m_silent) src->PlayOneShot(clip);
}

// Takes over the interface source, loop flag and clip included, until StopLoopSound resets both.
void GameSound::PlayLoopSound(Clip sd) {
    engine::AudioSource* src = m_gameUISound.Get();
    if (!src) return;
    src->Stop();
    src->SetLoop(true);
    src->SetClip(std::move(sd));
    if (!m_silent) src->Play();
}

void GameSound::StopLoopSound() {
    engine::AudioSource* src = m_gameUISound.Get();
    if (!src) return;
    src->Stop();
    src->SetLoop(false);
    src->SetClip(nullptr);
}

engine::AudioSource* GameSound::PlaySound(Clip sd, engine::Vector3 pos, float volume, float playtime) {
    if (!sd) return nullptr;
    engine::SceneObject* obj = engine::SceneObject::Create("SoundAt");
    obj->transform().SetPosition(pos);
    auto* src = obj->AddComponent<engine::AudioSource>();
    src->SetOutputGroup(kWordGroup);
    src->SetSpatial(true);
    src->SetVolume(volume);
    if (!m_silent) src->PlayOneShot(std::move(sd));
    // With a playtime of 0 or less nothing here destroys the object; the caller has to, through
    // the returned source.
    if (playtime > 0) engine::Destroy(obj, playtime);
    return src;
}

void GameSound::SetCamera(engine::Transform& camtrans) {
    m_camera = &camtrans.gameObject();
    FollowCamera();
    SetMusicState();
    SetSoundState();
}

void GameSound::LateUpdate() { FollowCamera(); }

// Without a camera (between scenes) the listener keeps its last pose.
void GameSound::FollowCamera() {
    engine::SceneObject* cam = m_camera.Get();
    if (!cam) return;
    const engine::Transform& camtrans = cam->transform();
    // The offset is in the camera's own space, so it turns with the camera.
    transform().SetPosition(camtrans.TransformPoint(m_localpos));
    transform().SetRotation(camtrans.rotation());
}

void GameSound::SetMusicState() {
    engine::AudioMixer& mixer = engine::AudioSystem::Get().mixer();
    // A state of 1 means switched off: with musicVolume at -10 the mixer gets -80 for state 1 and
    // -10 for any other.
    mixer.SetFloat("MusicVolume", DeviceSettings::Current().musicstate == 1 ? kMute : musicVolume);
}

void GameSound::SetSoundState() {
    engine::AudioMixer& mixer = engine::AudioSystem::Get().mixer();
    // One switch governs both the interface and the positional group, each returning to its own
    // level.
    bool off = DeviceSettings::Current().soundstate == 1;
    mixer.SetFloat("SoundVolume", off ? kMute : uiSoundVolume);
    mixer.SetFloat("WordSoundVolume", off ? kMute : wordSoundVolume);
}

}  // namespace game
