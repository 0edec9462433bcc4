/*
 * Checks sources, mixer, listener and clip loading against the null audio backend, which keeps a
 * record of voices and plays that the tests can read. A test sets mixer parameters, starts
 * sources, moves time on in fixed frames and compares the voices with the expected levels. A
 * source's level is its own volume times the gain of its mixer group and, when spatial, a factor
 * for the distance to the listener. World, AudioSystem and Time are global, so the fixture resets
 * them before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "WavBytes.h"

using namespace engine;

namespace {
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // After the reset the system has a null backend that takes levels. Most tests rely on this and
    // never call Initialize.
    static void Clean() {
        World::Get().Reset();
        AudioSystem::Get().Reset();
        Time::Reset();
    }
    static void Frames(int count) {
        // An eighth of a second is exact in binary, so two frames are exactly 0.25 s and a clip of
        // that length ends on the second frame, with no rounding to allow for.
        for (int i = 0; i < count; ++i) FrameDriver::Get().Frame(0.125f);
    }
    static NullAudioBackend& Null() { return *AudioSystem::Get().nullBackend(); }
    static float VoiceVolume(VoiceId v) {
        // A voice that has ended gives -1, which no expected level equals, so the check fails
        // instead of following a null pointer.
        const NullAudioBackend::Voice* voice = Null().Find(v);
        return voice ? voice->volume : -1;
    }
    static AudioSource* Source(const char* name, const char* group = "") {
        auto* s = SceneObject::Create(name)->AddComponent<AudioSource>();
        s->SetOutputGroup(group);
        return s;
    }
};
}  // namespace

TEST_F(AudioTest, MixerParametersInDecibels) {
    AudioMixer& mixer = AudioSystem::Get().mixer();
    mixer.ExposeVolume("MusicVolume", "Music");
    // Starts at a value other than the expected 0, so the check below proves that GetFloat wrote
    // to it.
    float dB = 1;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", dB));
    EXPECT_FLOAT_EQ(dB, 0);
    // Values under -80 dB are raised to -80, and that floor counts as full silence: the gain is
    // exactly 0, not the 0.0001 the formula would give.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -200));
    mixer.GetFloat("MusicVolume", dB);
    EXPECT_FLOAT_EQ(dB, -80);
    EXPECT_FLOAT_EQ(mixer.GroupGain("Music"), 0);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -20));
    // Gain is 10 to the power of dB / 20, so -20 dB is 0.1 and about -6.02 dB is one half.
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.1f, 1e-6f);
    EXPECT_NEAR(AudioMixer::DbToGain(-6.0206f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(0), 1);

    LogCapture log;
    // The name is misspelt on purpose. This call and the next make the two log lines counted
    // below; the NaN is refused too, but not with that message.
    EXPECT_FALSE(mixer.SetFloat("MusicVolum", 0));
    EXPECT_FALSE(mixer.GetFloat("Nothing", dB));
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
    EXPECT_EQ(log.Count("no exposed parameter"), 2);
    mixer.GetFloat("MusicVolume", dB);
    EXPECT_FLOAT_EQ(dB, -20);  // failed calls change nothing
    EXPECT_FLOAT_EQ(mixer.GroupGain("Nowhere"), 1);
    // Asked twice because an unknown group is logged only the first time; both calls give full
    // gain.
    EXPECT_FLOAT_EQ(mixer.GroupGain("Nowhere"), 1);
    EXPECT_EQ(log.Count("no group named Nowhere"), 1);
}

TEST_F(AudioTest, MusicAtSilenceStillPlaysButIsSilent) {
    AudioSystem::Get().mixer().ExposeVolume("MusicVolume", "Music");
    AudioSystem::Get().mixer().SetFloat("MusicVolume", AudioMixer::kSilenceDb);
    AudioSource* music = Source("bgm", "Music");
    music->SetClip(AudioClip::Create("theme", 90));
    music->SetLoop(true);
    music->Play();
    Frames(2);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0);
    EXPECT_FLOAT_EQ(VoiceVolume(music->voice()), 0);
    ASSERT_EQ(Null().played().size(), 1u);
    EXPECT_EQ(Null().played()[0].clip, "theme");
    EXPECT_TRUE(Null().played()[0].loop);
    // The voice was started at gain 0 and is still there, so raising the group makes it heard
    // without another Play.
    AudioSystem::Get().mixer().SetFloat("MusicVolume", 0);
    Frames(1);
    EXPECT_FLOAT_EQ(VoiceVolume(music->voice()), 1);
}

TEST_F(AudioTest, TheRecordOfPlaysKeepsTheLatestOnly) {
    AudioSource* gun = Source("gun", "Sound");
    const auto shot = AudioClip::Create("shot", 0);
    const auto last = AudioClip::Create("last", 0);
    // Three times the limit forces old entries out. The checks accept any length from half the
    // limit up to the limit, as long as the newest play is last.
    for (size_t i = 0; i < 3 * NullAudioBackend::kPlayedKept; ++i) gun->PlayOneShot(shot, 1);
    gun->PlayOneShot(last, 1);
    EXPECT_LE(Null().played().size(), NullAudioBackend::kPlayedKept);
    EXPECT_GE(Null().played().size(), NullAudioBackend::kPlayedKept / 2);
    EXPECT_EQ(Null().played().back().clip, "last");
}

TEST_F(AudioTest, SourceInAGroupFollowsTheGroupGain) {
    AudioMixer& mixer = AudioSystem::Get().mixer();
    mixer.ExposeVolume("SoundVolume", "Sound");
    mixer.SetFloat("SoundVolume", -6.0206f);
    AudioSource* ui = Source("ui", "Sound");
    ui->SetVolume(0.8f);
    ui->SetClip(AudioClip::Create("loop", 10));
    ui->SetLoop(true);
    ui->Play();
    ui->PlayOneShot(AudioClip::Create("click", 5), 0.5f);
    ASSERT_EQ(Null().played().size(), 2u);
    // The group gain is one half: 0.8 * 0.5 = 0.4 for the clip, and the one-shot's own 0.5 halves
    // that again to 0.2.
    EXPECT_NEAR(Null().played()[0].volume, 0.4f, 1e-4f);
    EXPECT_NEAR(Null().played()[1].volume, 0.2f, 1e-4f);
    mixer.SetFloat("SoundVolume", -20);
    EXPECT_NEAR(ui->EffectiveVolume(), 0.08f, 1e-5f);
    // EffectiveVolume follows the mixer at once, but the voices are compared after a frame, which
    // hands them the new level. At gain 0.1 they get 0.08 and 0.04.
    Frames(1);
    EXPECT_NEAR(VoiceVolume(ui->voice()), 0.08f, 1e-5f);
    ASSERT_EQ(Null().voices().size(), 2u);
    EXPECT_NEAR(Null().voices()[1].volume, 0.04f, 1e-5f);
}

TEST_F(AudioTest, HeadlessBackendTakesNoLevelsYetVoicesStartEndAndStop) {
    EXPECT_TRUE(AudioSystem::Get().backend().takesLevels());  // the null backend tests read
    AudioSystem::Get().Initialize({.headless = true});
    ASSERT_NE(AudioSystem::Get().nullBackend(), nullptr);
    EXPECT_FALSE(AudioSystem::Get().backend().takesLevels());
    AudioMixer& mixer = AudioSystem::Get().mixer();
    mixer.ExposeVolume("MusicVolume", "Music");
    AudioSource* music = Source("bgm", "Music");
    music->SetClip(AudioClip::Create("theme", 90));
    music->SetLoop(true);
    music->Play();
    mixer.SetFloat("MusicVolume", AudioMixer::kSilenceDb);
    Frames(1);
    EXPECT_FLOAT_EQ(VoiceVolume(music->voice()), 1);  // the level it started at: none is sent
    EXPECT_TRUE(music->isPlaying());

    AudioSource* gun = Source("gun");
    const auto shot = AudioClip::Create("shot", 0.25f);
    gun->PlayOneShot(shot);
    gun->PlayOneShot(shot);
    EXPECT_TRUE(gun->isPlaying());
    // Two frames cover the shot's 0.25 s, so voices must run out on time even though this backend
    // takes no levels.
    Frames(2);
    EXPECT_FALSE(gun->isPlaying());
    gun->PlayOneShot(shot);
    EXPECT_TRUE(gun->isPlaying());
    Ref<AudioSource> copy = AudioSource::PlayClipAtPoint(shot, {});
    Frames(2);
    EXPECT_FALSE(copy);  // temporary sources still go on time
    EXPECT_FALSE(gun->isPlaying());
    // The theme loops, so it outlives the shots and needs an explicit Stop.
    ASSERT_EQ(Null().voices().size(), 1u);  // only the music runs on
    music->Stop();
    EXPECT_TRUE(Null().voices().empty());

    AudioSystem::Get().Reset();
    EXPECT_TRUE(AudioSystem::Get().backend().takesLevels());
}

TEST_F(AudioTest, PositionalCopyIsDestroyedAfterItsTime) {
    SceneObject::Create("ears")->AddComponent<AudioListener>();
    auto clip = AudioClip::Create("boom", 0.25f);
    Time::SetTimeScale(0);  // sound keeps real time
    // The last argument is a lifetime of 0.5 s, or four frames. The copy below has none and lasts
    // as long as its clip, 0.25 s or two frames.
    Ref<AudioSource> given = AudioSource::PlayClipAtPoint(clip, {0, 0, 10}, 1, 0.5f);
    Ref<AudioSource> byLength = AudioSource::PlayClipAtPoint(clip, {0, 0, 1000});
    ASSERT_TRUE(given && byLength);
    EXPECT_TRUE(given->spatial());
    // The listener is at the origin and the source 10 away. With default distances of 1 and 500
    // the gain is 1 - (10 - 1) / (500 - 1), about 0.982.
    EXPECT_NEAR(given->EffectiveVolume(), 1 - 9.0f / 499, 1e-5f);
    EXPECT_FLOAT_EQ(byLength->EffectiveVolume(), 0);  // beyond the listener's reach
    Frames(2);
    EXPECT_TRUE(given);
    EXPECT_FALSE(byLength);
    Frames(1);
    EXPECT_TRUE(given);
    Frames(1);
    EXPECT_FALSE(given);
    EXPECT_TRUE(Null().voices().empty());

    LogCapture log;
    size_t objects = World::Get().CurrentScene().ObjectCount();
    // Without a clip no object may be left behind, so the scene's object count is compared before
    // and after.
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {}, 1, 5), nullptr);
    EXPECT_EQ(World::Get().CurrentScene().ObjectCount(), objects);
    EXPECT_TRUE(log.Contains("without a clip"));
}

TEST_F(AudioTest, ListenerRollsOffLinearly) {
    SceneObject::Create("ears")->AddComponent<AudioListener>();
    AudioSource* s = Source("s");
    s->SetSpatial(true);
    // Full level up to 2, silence from 12 on, and a straight line between: at 7 the gain is 1 - (7
    // - 2) / 10 = 0.5.
    s->SetDistances(2, 12);
    const struct {
        float distance;
        float gain;
    } cases[] = {{0, 1}, {2, 1}, {7, 0.5f}, {12, 0}, {40, 0}};
    for (const auto& c : cases) {
        s->transform().SetPosition({c.distance, 0, 0});
        EXPECT_NEAR(s->EffectiveVolume(), c.gain, 1e-5f) << c.distance;
    }
    // The source is still 40 away, where it was silent; without spatial sound the distance no
    // longer counts.
    s->SetSpatial(false);
    EXPECT_FLOAT_EQ(s->EffectiveVolume(), 1);
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsEverything) {
    AudioSource* s = Source("ui");
    auto click = AudioClip::Create("click", 0.25f);
    s->PlayOneShot(click);
    s->PlayOneShot(click);
    EXPECT_EQ(Null().voices().size(), 2u);
    EXPECT_TRUE(s->isPlaying());
    Frames(2);  // both ended
    EXPECT_FALSE(s->isPlaying());
    s->SetClip(AudioClip::Create("roll", 1));
    s->SetLoop(true);
    s->PlayOneShot(click);
    s->Play();
    // Pause holds the one-shot as well as the clip. The four frames below last 0.5 s, twice the
    // click's length, and both voices must still be there.
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Frames(4);
    ASSERT_EQ(Null().voices().size(), 2u);  // paused voices do not run out
    s->UnPause();
    // These 2.5 s end the click, while the one-second roll goes on because it loops.
    Frames(20);
    EXPECT_TRUE(s->isPlaying());  // looping
    EXPECT_EQ(Null().voices().size(), 1u);
    s->PlayOneShot(click);
    s->Stop();
    EXPECT_TRUE(Null().voices().empty());
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->gameObject().SetActive(false);  // disabling stops the source
    EXPECT_TRUE(Null().voices().empty());
    LogCapture log;
    // Playing on a disabled source must log a message and start no voice.
    s->Play();
    EXPECT_TRUE(log.Contains("disabled source"));
    EXPECT_TRUE(Null().voices().empty());
}

TEST_F(AudioTest, ClipsLoadFromBytes) {
    auto wav = AudioClip::Load(Wav(8000), "half.wav");
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->name(), "half.wav");
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);
    // The explicit length 5 keeps the zero byte, at which a plain C string would end. Such a clip
    // loads, but its length is reported as 0.
    auto mp3 = AudioClip::Load(std::string("ID3\x03\x00", 5) + std::string(64, '\0'), "song.mp3");
    ASSERT_TRUE(mp3);
    EXPECT_FLOAT_EQ(mp3->length(), 0);

    LogCapture log;
    // The name's ending does not help: text called .ogg, no bytes at all and a wav cut to 30 bytes
    // are each refused with one log line.
    EXPECT_EQ(AudioClip::Load("not a sound at all", "bad.ogg"), nullptr);
    EXPECT_EQ(AudioClip::Load("", "empty.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load(Wav(100).substr(0, 30), "cut.wav"), nullptr);
    EXPECT_EQ(log.Count("is not a wav, ogg or mp3"), 3);
}

TEST_F(AudioTest, FallsBackToSilenceWithoutAudio) {
    LogCapture log;
    AudioSystem::Get().Initialize({.headless = true});
    EXPECT_NE(AudioSystem::Get().nullBackend(), nullptr);

    // A driver that cannot open stands for a machine without sound.
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSystem::Get().Initialize({});
    // Put back before the checks, so later tests see the old environment even if one fails. A
    // variable that was not set is removed again, since an empty value is not the same as none.
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(AudioSystem::Get().nullBackend(), nullptr);
    EXPECT_TRUE(log.Contains("no audio"));
}
