/*
 * Tests the camera rig, the camera shake and the sound service on small scenes built by hand. Each
 * test sets up its objects, runs frames through the fixture and reads the result from the
 * component, the mixer or the audio backend. The device settings provider and the audio system are
 * shared by the whole process, so the fixtures that touch them put them back in TearDown.
 */
#include "core/CameraTargets.h"
#include "core/DeviceSettings.h"
#include "core/GameCamera.h"
#include "core/GameSound.h"
#include "core/PlaySoundCompont.h"
#include "core/RegisterCoreComponents.h"
#include "core/SoundClips.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/assets/AssetBundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "tests/core/CoreFixture.h"

namespace game::test {
namespace {

class CameraRigTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        engine::Camera::SetScreenSize(750, 1334);
        auto* camObj = engine::SceneObject::Create("cam");
        // From here the origin is sqrt(10*10 + 10*10) = 14.142 away, in the middle of the view.
        // The screen edge test uses that distance as its depth.
        camObj->transform().SetPosition({0, 10, -10});
        camObj->transform().LookAt({0, 0, 0});
        cam = camObj->AddComponent<engine::Camera>();
        rig = engine::SceneObject::Create("rig")->AddComponent<CameraTargets>();
        rig->gamecam = cam;
        hero = engine::SceneObject::Create("hero");
        rig->SetMainTarget(hero, 1);
    }
    engine::Camera* cam = nullptr;
    CameraTargets* rig = nullptr;
    engine::SceneObject* hero = nullptr;
};

// The point is the weighted mean of the targets. The hero stands at x 0 with weight 1 and the boss
// at x 4, so weight 1 gives 4*1/2 = 2 and weight 3 gives 4*3/4 = 3.
TEST_F(CameraRigTest, WeightedPointFollowsTheWeights) {
    rig->NeedShowMainTarget = false;
    auto* boss = engine::SceneObject::Create("boss");
    boss->transform().SetPosition({4, 0, 0});
    struct Case {
        float weight;
        float x;
    };
    for (Case k : {Case{1, 2}, Case{3, 3}}) {
        // Setting the weight of a known target replaces the old one. Added up, the second case
        // would have weight 4 and give 16/5 = 3.2.
        rig->SetTargetWeight(boss, k.weight);
        Frame();
        EXPECT_NEAR(rig->TargetPos().x, k.x, 1e-5) << "weight " << k.weight;
    }
}

TEST_F(CameraRigTest, HeroNearTheEdgeIsPulledBackOnScreen) {
    engine::Vector3 edge = cam->ViewportToWorldPoint({0.95f, 0.5f, 14.142f});
    // Puts the point exactly on the ground, since 14.142 is rounded; the pull back must then leave
    // the height at 0.
    edge.y = 0;
    engine::Vector3 kept = rig->KeepOnScreen(edge);
    EXPECT_NEAR(cam->WorldToViewportPoint(kept).x, 0.85f, 1e-3);
    EXPECT_NEAR(kept.y, 0, 1e-4);
}

// The camera looks at the origin, so a rig there is inside the box and moves at movespeed, while
// one at x 30 is far outside and moves at outscreenspeed.
TEST_F(CameraRigTest, RigOutsideItsScreenBoxMovesAtTheOutOfScreenSpeed) {
    rig->movespeed = 0.5f;
    rig->outscreenspeed = 1.0f;
    rig->screenrect = {0.25f, 0.25f, 0.5f, 0.5f};
    auto* boss = engine::SceneObject::Create("boss");
    struct Case {
        engine::Vector3 at;
        bool withBoss;  // a second target, so the kept point is not the rig's own position
        float speed;
    };
    for (Case k : {Case{{0, 0, 0}, false, 0.5f}, Case{{30, 0, 0}, false, 1.0f}, Case{{0, 0, 0}, true, 0.5f},
                   Case{{30, 0, 0}, true, 1.0f}}) {
        // Weight 0 takes the boss out of the mean, so one object serves the cases with and without
        // it.
        rig->SetTargetWeight(boss, k.withBoss ? 1.0f : 0.0f);
        // With equal weights the mean lies 1 to the right of the hero: for the hero at 30 and the
        // boss at 32 it is 31, while the rig is put at 30.
        boss->transform().SetPosition(k.at + engine::Vector3{2, 0, 0});
        hero->transform().SetPosition(k.at);
        rig->SetTargetPos(k.at);
        Frame();
        EXPECT_FLOAT_EQ(rig->MoveSpeed(), k.speed) << k.at.x << (k.withBoss ? " with boss" : "");
    }
}

// Without its main target the rig drops its target position and stays where it was, instead of
// going to some default point.
TEST_F(CameraRigTest, RigStaysWhenTheHeroIsGone) {
    rig->SetTargetPos({1, 0, 1});
    engine::Destroy(hero);
    Frame();
    EXPECT_FALSE(rig->HasTargetPos());
    EXPECT_EQ(rig->transform().position(), (engine::Vector3{1, 0, 1}));
}

class ShakeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto* obj = engine::SceneObject::Create("cam");
        follow = obj->AddComponent<engine::FollowCamera>();
        camera = obj->AddComponent<GameCamera>();
        // A constant curve of 1 leaves the strength of a Hold shake unscaled, so the tests can
        // compare the gain with the number passed in.
        camera->hold = engine::AnimationCurve::Constant(1);
    }
    void TearDown() override {
        // The provider is static and would otherwise carry this test's settings into the next one.
        DeviceSettings::SetProvider(nullptr);
        CoreFixture::TearDown();
    }
    engine::FollowCamera* follow = nullptr;
    GameCamera* camera = nullptr;
};

// The strengths are not added: 2 and 5 give 5, not 7. The Null shake starts nothing, so its 50
// does not win and the count stays at 2.
TEST_F(ShakeTest, StrongestShakeWinsAndTheSwitchMutesIt) {
    camera->ShakeCamera(camera->transform().position(), ShakeType::Hold, 2, 1);
    camera->ShakeCamera(camera->transform().position(), ShakeType::Hold, 5, 1);
    camera->ShakeCamera(camera->transform().position(), ShakeType::Null, 50, 1);
    Frame();
    EXPECT_FLOAT_EQ(follow->noiseAmplitudeGain(), 5);
    EXPECT_EQ(camera->RunningShakes(), 2u);
    DeviceSettings::SetProvider([] { return DeviceSettings{0, 0, 1}; });
    // Called after the provider changes, so that the camera takes up the new switch. The shakes
    // keep running while muted: the amplitude is 0 but the frequency gain and the count remain.
    camera->SetShakeValue();
    Frame();
    EXPECT_EQ(follow->noiseAmplitudeGain(), 0);
    EXPECT_EQ(follow->noiseFrequencyGain(), 30);
    // With the two frames before, this makes 72/60 = 1.2 seconds, by which time both shakes have
    // ended and been removed.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(camera->RunningShakes(), 0u);
}

class SoundTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        engine::AudioSystem::Get().Reset();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        // A template names its components by class name, so PlaySoundCompont has to be registered
        // before one is instantiated.
        RegisterCoreComponents();
    }
    void TearDown() override {
        DeviceSettings::SetProvider(nullptr);
        CoreFixture::TearDown();
        // Comes after the base TearDown, which clears the world, so the scene's sound objects go
        // before the audio system is reset.
        engine::AudioSystem::Get().Reset();
    }
    static float Db(const char* name) {
        float db = 0;
        engine::AudioSystem::Get().mixer().GetFloat(name, db);
        return db;
    }
};

TEST_F(SoundTest, MusicSwitchedOffStaysMutedWhilePlaying) {
    DeviceSettings::SetProvider([] { return DeviceSettings{1, 0, 0}; });
    GameSound& sound = GameSound::GetIns();
    EXPECT_FALSE(sound.IsSilent());
    Frame();
    sound.PlayMusic(engine::AudioClip::Create("bgm", 10));
    EXPECT_TRUE(sound.MusicSource()->isPlaying());
    // The music is muted in the mixer and not by stopping its source, which still reports that it
    // is playing. The sound group stays at 0 dB, its full level.
    EXPECT_EQ(Db("MusicVolume"), -80);
    EXPECT_EQ(Db("SoundVolume"), 0);
}

TEST_F(SoundTest, PositionalNullClipMakesNothingAndLoopStopsAOneShot) {
    GameSound& sound = GameSound::GetIns();
    // Counted after GetIns, so an object made for the service itself cannot be taken for one made
    // by the call below.
    size_t before = engine::World::Get().CurrentScene().ObjectCount();
    EXPECT_EQ(sound.PlaySound(nullptr, {1, 2, 3}, 1, 5), nullptr);
    EXPECT_EQ(engine::World::Get().CurrentScene().ObjectCount(), before);
    sound.PlaySound(engine::AudioClip::Create("click", 2));
    EXPECT_TRUE(sound.InterfaceSource()->isPlaying());
    auto roll = engine::AudioClip::Create("roll", 1);
    // One-shots and the loop share the interface source, so starting the loop takes the source
    // away from the click that is still playing.
    sound.PlayLoopSound(roll);
    EXPECT_EQ(sound.InterfaceSource()->clip(), roll);
    EXPECT_TRUE(sound.InterfaceSource()->loop());
    sound.StopLoopSound();
    EXPECT_FALSE(sound.InterfaceSource()->isPlaying());
}

TEST_F(SoundTest, ServiceOutlivesTheSceneAndFollowsItsCamera) {
    GameSound& sound = GameSound::GetIns();
    // Remembers the instance from before the scene change, to compare with what GetIns returns
    // after it.
    engine::Ref<GameSound> kept(&sound);
    auto* cam = engine::SceneObject::Create("cam");
    sound.SetCamera(cam->transform());
    sound.PlayMusic(engine::AudioClip::Create("bgm", 10));
    cam->transform().SetPosition({3, 4, 5});
    cam->transform().LookAt({0, 0, 0});
    Frame();
    EXPECT_EQ(sound.transform().position(), cam->transform().position());
    // The service copies the camera's position and is not its child; as a child it would go with
    // the camera when the scene is replaced.
    EXPECT_EQ(sound.transform().parent(), nullptr);

    engine::World::Get().ReplaceScene("next");
    Frame();
    ASSERT_TRUE(kept);
    EXPECT_EQ(&GameSound::GetIns(), kept.Get());
    EXPECT_TRUE(kept->MusicSource()->isPlaying());
    EXPECT_EQ(kept->transform().position(), (engine::Vector3{3, 4, 5}));
}

TEST_F(SoundTest, ATemplatesSoundPartLoadsItsClipsAndAnEffectPlaysTheFirst) {
    GameSound::GetIns();
    rec::PrefabData tpl;
    tpl.mutable_root()->set_name("spark");
    tpl.mutable_root()->add_components()->set_classname("PlaySoundCompont");
    rec::SoundPart& part = *tpl.mutable_root()->mutable_sound();
    part.add_clips("sfx_hit");
    part.add_clips("no_such_clip");  // logged; its place in the list stays
    part.set_volume(0.5f);
    engine::SceneObject* spark = engine::PrefabInstantiator::Instantiate(tpl, {1, 0, 0}, engine::Quaternion::identity());
    const SoundClips* sounds = spark->GetComponent<SoundClips>();
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(sounds->clips.size(), 2u);
    ASSERT_NE(sounds->clips[0], nullptr);
    EXPECT_EQ(sounds->clips[0]->name(), "sfx_hit");
    EXPECT_GT(sounds->clips[0]->length(), 0);  // the synthesised WAV, read from the bundle
    EXPECT_EQ(sounds->clips[1], nullptr);
    // Equal pointers show that the second load returns the clip already in memory.
    EXPECT_EQ(GameSound::LoadClip("sfx_hit"), sounds->clips[0]);  // shared, not decoded again

    // The player takes over its clip and volume and starts playing within the frame, so they are
    // read after it.
    Frame();
    const PlaySoundCompont* player = spark->GetComponent<PlaySoundCompont>();
    EXPECT_EQ(player->audio, sounds->clips[0]);
    EXPECT_FLOAT_EQ(player->volume, 0.5f);
    // The null backend records what was played, which lets the test check it without a sound
    // device.
    const auto& played = engine::AudioSystem::Get().nullBackend()->played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, "sfx_hit");

    // The silent clip outlives the effect that loaded it, so the next one does not read it again.
    const std::weak_ptr<const engine::AudioClip> clip = sounds->clips[0];
    // sounds belongs to this object and must not be used from here on. The weak pointer keeps
    // nothing alive, so the clip survives only if something else still holds it.
    engine::Destroy(spark);
    Frame();
    EXPECT_FALSE(clip.expired());
    EXPECT_EQ(GameSound::LoadClip("sfx_hit"), clip.lock());
}

}  // namespace
}  // namespace game::test
