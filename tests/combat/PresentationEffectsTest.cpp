// The presentation effects: animation layers in step with the action, spawned effects and sounds
// with their lifetimes, range markers, camera shakes and camera targets, screens opened for an
// action, and the behaviours that object templates carry.
#include <memory>
#include <string>
#include <vector>

#include "AnimatorControllerData.pb.h"
#include "PrefabData.pb.h"
#include "combat/base/ActorAnchor.h"
#include "combat/bodies/AnimatorView.h"
#include "combat/presentation/AddCameraTarget.h"
#include "combat/presentation/DeleteObjectByTime.h"
#include "combat/presentation/PlayAnim.h"
#include "combat/presentation/PlayEffect.h"
#include "combat/presentation/PlaySound.h"
#include "core/CameraTargets.h"
#include "core/GameCamera.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "tests/combat/PresentationFixture.h"

namespace game::test {
namespace {

// "idle" is the state a layer falls back to, "run" is the clip the tests ask for, and "destroy" is
// the state whose entry makes the template behaviours remove their object.
constexpr const char* kController = R"(
  name: "actor"
  layers { name: "Base" defaultState: "idle"
           states { name: "idle" length: 1 loop: true } states { name: "run" length: 1 loop: true }
           states { name: "destroy" length: 1 } })";

// Each test makes one effect from record text, feeds it frame numbers by hand and then looks for
// what it left in the scene. Frame numbers and the ageing of spawned objects are driven
// separately, so a test can end the action while an object still has time to live.
class PresentationEffectsTest : public PresentationFixture {
protected:
    // An actor at pos with an animator view, a "Chest" anchor one unit up, one effect template
    // ("spark", authored at scale 2) and one sound clip.
    GameEntity* Actor(engine::Vector3 pos = {}, const std::string& atts = "") {
        GameEntity* e = MakeEntity(
            "actor",
            {{GameComType::ActorAttribute, "actorAttributeData { " + atts + " }"},
             {GameComType::AnimatorView, "animatorViewData { defaulAnims: \"idle\" defaulAnimFrames: 30 }"}},
            pos, [this](GameEntity& bare) {
                auto* anim = bare.gameObject().AddComponent<engine::Animator>();
                anim->SetController(engine::AnimatorController::FromRecord(ParseText<rec::AnimatorControllerData>(kController)));
                // Has to exist before the ActorAnchor is added below, since the binding by name
                // happens then; a child made later would miss it.
                engine::SceneObject::CreateChild("Chest", bare.transform())->transform().SetLocalPosition({0, 1, 0});
                auto* anchors = bare.gameObject().AddComponent<ActorAnchor>();  // binds the named child
                // One entry in each list, so 0 is the one valid index; tests use index 1 for a
                // missing effect and 4 for a missing clip.
                anchors->effects.push_back(m_spark);
                anchors->audioClips.push_back(m_clip);
            });
        return e;
    }
    // The live objects of a name at the top of the scene or under parent.
    static std::vector<engine::SceneObject*> Named(const std::string& name, engine::Transform* parent = nullptr) {
        std::vector<engine::SceneObject*> out;
        if (parent) {
            // Looks at direct children and not deeper, and skips objects that are already
            // destroyed but still listed.
            for (engine::Transform* t : parent->children())
                if (t->gameObject().IsAlive() && t->gameObject().name() == name) out.push_back(&t->gameObject());
            return out;
        }
        for (engine::SceneObject* obj : engine::World::Get().CurrentScene().RootObjects())
            if (obj->IsAlive() && obj->name() == name) out.push_back(obj);
        return out;
    }
    // Needs an actor made by Actor(); an entity without an ActorAnchor would be a null dereference
    // here.
    static engine::Transform* Chest(GameEntity* e) { return e->GetCom<ActorAnchor>()->GetTransByAnchor(ActorAnchorType::Chest); }
    // Moves on the delayed destroys without giving the effect a frame, so a lifetime in seconds
    // can be tested apart from the action's window.
    static void Age(float seconds) { engine::World::Get().AdvanceDelayedDestroys(seconds); }

    // The authored scale of 2 makes a difference visible: an instance that kept it would fail the
    // check for unit scale.
    std::shared_ptr<const rec::PrefabData> m_spark = std::make_shared<rec::PrefabData>(
        ParseText<rec::PrefabData>("root { name: \"spark\" scale { x: 2 y: 2 z: 2 } }"));
    std::shared_ptr<const engine::AudioClip> m_clip = engine::AudioClip::Create("boom", 1);
};

// Make is given no entity and a record that holds nothing but the kind, so besides being
// registered each kind has to get through its Init without an actor and without its own record
// data.
TEST_F(PresentationEffectsTest, EveryKindOfBothFamiliesAndEveryTemplateBehaviourIsRegistered) {
    for (ActionEffectType kind :
         {ActionEffectType::PlayAnim, ActionEffectType::PlayEffect, ActionEffectType::PlaySound, ActionEffectType::PlayWeaponEffect,
          ActionEffectType::ShowRange, ActionEffectType::ScreenShake, ActionEffectType::AddCameraTarget,
          ActionEffectType::ShowUIInfor, ActionEffectType::AddLife, ActionEffectType::Destroy, ActionEffectType::TimeScale,
          ActionEffectType::ImmunityDamage, ActionEffectType::AddBuff, ActionEffectType::ConsumeEnergy,
          ActionEffectType::ActorBurst, ActionEffectType::ActorBrustStart, ActionEffectType::StopGameSystem,
          ActionEffectType::PlayerImmunityDamage})
        EXPECT_TRUE(Make(nullptr, "actionType: " + std::to_string(static_cast<int>(kind)))) << ActionEffectTypeName(kind);
    // These behaviours are looked up by the name stored in a template, so the strings must match
    // the registered spelling letter for letter, "PEDestoryTimed" included.
    for (const char* name : {"DeleteObjectByTime", "DestroyAction", "PEDestoryTimed"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
}

// The length of a pass is (end - start) / (repeatTime + 1): 30 / 3 = 10 for two repeats, 15 / 1 =
// 15 for none. The current frame is counted from the window's start, 12 - 5 = 7, and is not
// wrapped at a pass, so frame 30 stays 30 although a pass has 10.
TEST_F(PresentationEffectsTest, PlayAnimSplitsTheWindowIntoEqualPassesAndTellsTheFrameWithin) {
    struct Case {
        float repeatTime;
        int start, end, frame;
        float perLoop, current;
    };
    const Case cases[] = {
        {2, 0, 30, 0, 10, 0}, {2, 0, 30, 30, 10, 30}, {0, 5, 20, 12, 15, 7},
        {-1, 0, 30, 3, 30, 3},   // a divisor of 0 counts as 1
        {-4, 0, 30, 3, 30, 3},   // so does a negative one
    };
    GameEntity* e = Actor();
    AnimatorView* view = e->GetCom<AnimatorView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeatTime);
        engine::LogCapture log;
        auto fx = Make(e, EffectText(0, c.start, c.end,
                                     "[rec.playAnimData] { layer: 0 clipname: \"run\" repeatTime: " + std::to_string(c.repeatTime) + " }"));
        fx->RepeatUpdateEffect(c.frame, 0.5f);  // steps that reach no new frame do the same
        EXPECT_EQ(view->Layer(0).animname, "run");
        EXPECT_FLOAT_EQ(view->Layer(0).totolframe, c.perLoop);
        EXPECT_FLOAT_EQ(view->Layer(0).currectframe, c.current);
        EXPECT_FLOAT_EQ(view->Layer(0).animscale, 0.5f);
        // A warning is due just for the records whose divisor had to be replaced, those with
        // repeatTime -1 and -4.
        EXPECT_EQ(log.Contains("repeatTime"), c.repeatTime <= -1);
        // The cases share one view, so the layer is released before the next effect takes it.
        fx->StopEffect();
    }
}

TEST_F(PresentationEffectsTest, PlayAnimYieldsOutsideItsWindowButIsReleasedWhenCutShort) {
    GameEntity* e = Actor();
    AnimatorView* view = e->GetCom<AnimatorView>();
    auto fx = Make(e, EffectText(0, 0, 10, "[rec.playAnimData] { layer: 0 clipname: \"run\" }"));
    // The end frame still belongs to the window; 11 is the first frame outside it.
    fx->UpdateEffect(10, 1);
    fx->UpdateEffect(11, 1);  // outside, but the layer was set in this step
    EXPECT_EQ(view->Layer(0).animname, "run");
    // Ends the step in which the layer was set. After that the effect no longer holds it, and
    // frame 12 lets the layer go back to "idle".
    view->FixUpdate(Root().FixedDelta());
    fx->UpdateEffect(12, 1);
    EXPECT_EQ(view->Layer(0).animname, "idle");

    fx->UpdateEffect(5, 1);
    fx->StopEffect();  // the action ends: the layer is released even though it was just set
    EXPECT_EQ(view->Layer(0).animname, "idle");
}

// RemoveByFrameEnd ties the instance to the action, so stopping the action destroys it at once.
// The timed kinds hand it over to a delayed destroy, and the effect keeps no pointer to it.
TEST_F(PresentationEffectsTest, SpawnedEffectsLiveUntilTheEndFrameOrTheirFixedTime) {
    struct Case {
        const char* removeType;
        float seconds;  // 0: kept by the action
    };
    for (Case c : {Case{"RemoveByFrameEnd", 0}, {"RemoveByTime1", 1}, {"RemoveByTime2", 2}, {"RemoveByTime3", 3}}) {
        SCOPED_TRACE(c.removeType);
        GameEntity* e = Actor({3, 0, 0});
        auto fx = MakeAs<PlayEffect>(e, EffectText(2, 0, 5, std::string("[rec.playEffectData] { playEffectType: Actor ") +
                                                                 "actorAnchorType: 3 actorEffectIndex: 0 effectRemoveType: " +
                                                                 c.removeType + " }"));
        fx->UpdateEffect(0, 1);
        std::vector<engine::SceneObject*> spawned = Named("spark");
        ASSERT_EQ(spawned.size(), 1u);
        engine::Ref<engine::SceneObject> spark(spawned[0]);
        // The actor's (3, 0, 0) plus the Chest anchor one unit up; anchor type 3 is the Chest.
        EXPECT_EQ(spark->transform().position(), engine::Vector3(3, 1, 0));
        EXPECT_EQ(spark->transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(fx->KeptInstance() != nullptr, c.seconds == 0);
        fx->StopEffect();  // the action ends after one frame
        if (c.seconds == 0) {
            EXPECT_FALSE(spark);
        } else {
            // Looks 0.05 s before and 0.05 s after the due time, which pins the lifetime without
            // hitting the exact moment.
            Age(c.seconds - 0.05f);
            EXPECT_TRUE(spark);
            Age(0.1f);
            EXPECT_FALSE(spark);
        }
        e->Release();
    }
}

TEST_F(PresentationEffectsTest, EffectsFollowTheirAnchorWhenAskedAndNeedTheirTemplateAndWeapon) {
    GameEntity* e = Actor();
    auto fx = MakeAs<PlayEffect>(e, EffectText(2, 0, 4, "[rec.playEffectData] { playEffectType: Actor actorAnchorType: 3 "
                                                        "isAnchorToAnchor: true }"));
    fx->UpdateEffect(0, 1);
    // With isAnchorToAnchor the instance is a child of the anchor and moves with it; without it
    // the instance stands at the top of the scene, where the other tests look for it.
    ASSERT_EQ(Named("spark", Chest(e)).size(), 1u);
    fx->UpdateEffect(4, 1);  // the end frame takes the kept instance away
    EXPECT_TRUE(Named("spark", Chest(e)).empty());

    const std::string missing[] = {
        "[rec.playEffectData] { playEffectType: Actor actorAnchorType: 3 actorEffectIndex: 1 }",  // no such template
        "[rec.playEffectData] { playEffectType: Actor actorAnchorType: 2 }",                      // no Head anchor
        "[rec.playEffectData] { playEffectType: Weapon actorAnchorType: 5 }",                     // no weapon carried
    };
    for (const std::string& ext : missing) {
        // None of these records asks to follow its anchor, so an instance spawned by mistake would
        // show up at the top of the scene.
        Make(e, EffectText(2, 0, 4, ext))->UpdateEffect(0, 1);
        EXPECT_TRUE(Named("spark").empty()) << ext;
    }
}

// A kept sound has a source that the effect owns and destroys at its stop. A timed one is an
// object of its own named "SoundAt", which neither the end frame nor the effect takes away.
TEST_F(PresentationEffectsTest, SoundsPlayAtTheAnchorAndAreStoppedOrTimedLikeEffects) {
    GameEntity* e = Actor({0, 0, 2});
    auto kept = MakeAs<PlaySound>(e, EffectText(3, 0, 4, "[rec.playSoundData] { playEffectType: Actor actorAnchorType: 3 "
                                                         "isAnchorToAnchor: true }"));
    kept->UpdateEffect(0, 1);
    ASSERT_NE(kept->KeptSource(), nullptr);
    engine::Ref<engine::SceneObject> source(&kept->KeptSource()->gameObject());
    // The actor's (0, 0, 2) plus the Chest anchor's one unit up.
    EXPECT_EQ(source->transform().position(), engine::Vector3(0, 1, 2));
    EXPECT_EQ(source->transform().parent(), Chest(e));
    kept->StopEffect();
    EXPECT_FALSE(source);

    auto timed = MakeAs<PlaySound>(e, EffectText(3, 0, 4, "[rec.playSoundData] { playEffectType: Actor actorAnchorType: 3 "
                                                          "effectRemoveType: RemoveByTime1 }"));
    timed->UpdateEffect(0, 1);
    EXPECT_EQ(timed->KeptSource(), nullptr);
    std::vector<engine::SceneObject*> playing = Named("SoundAt");
    ASSERT_EQ(playing.size(), 1u);
    engine::Ref<engine::SceneObject> once(playing[0]);
    timed->UpdateEffect(4, 1);
    EXPECT_TRUE(once) << "a timed sound outlives the window";
    Age(1.05f);
    EXPECT_FALSE(once);

    // The timed sound above is gone by now, so an empty list here means that this record made
    // none.
    Make(e, EffectText(3, 0, 4, "[rec.playSoundData] { playEffectType: Actor actorAnchorType: 3 actorSoundIndex: 4 }"))
        ->UpdateEffect(0, 1);
    EXPECT_TRUE(Named("SoundAt").empty()) << "no clip, no sound";
}

// A round marker is scaled on all three axes by the attack range, or by 1 when the actor has none.
// A box takes width and length from its record and ignores the range: 2 and 5 give (2, 1, 5)
// although the range is 3.
TEST_F(PresentationEffectsTest, RangeMarkersSitUnderTheActorScaledByRangeOrSizeForTheirTime) {
    struct Case {
        const char* what;
        std::string atts, ext;
        engine::Vector3 scale;
    };
    const Case cases[] = {
        {"round, no attack range", "", "rangetype: Rand", {1, 1, 1}},
        {"round, attack range 3", "defaultAtts { key: 5 value: 3 }", "rangetype: Rand", {3, 3, 3}},
        {"box", "defaultAtts { key: 5 value: 3 }", "rangetype: Box whight: 2 lenth: 5", {2, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameEntity* e = Actor({1, 0, 1}, c.atts);
        // Frame 2 is the window's first frame and the only one played. The marker lives for
        // showTime, 1.5 s, and does not need the action to go on.
        Make(e, EffectText(14, 2, 4, "[rec.showRangeData] { effectindex: 0 showTime: 1.5 " + c.ext + " }"))->UpdateEffect(2, 1);
        std::vector<engine::SceneObject*> markers = Named("spark", &e->transform());
        ASSERT_EQ(markers.size(), 1u);
        engine::Ref<engine::SceneObject> marker(markers[0]);
        // Local to the actor, and raised by 0.1 from its origin.
        EXPECT_EQ(marker->transform().localPosition(), engine::Vector3(0, 0.1f, 0));
        EXPECT_EQ(marker->transform().localScale(), c.scale);
        Age(1.45f);
        EXPECT_TRUE(marker);
        Age(0.1f);
        EXPECT_FALSE(marker);
        e->Release();
    }
}

TEST_F(PresentationEffectsTest, ScreenShakeShakesTheLevelCameraOnceAtTheFirstFrame) {
    GameEntity* e = Actor();
    auto fx = Make(e, EffectText(17, 1, 3, "[rec.screenShakeData] { shakeType: 1 shakePower: 2 shakeTime: 0.5 }"));
    // Frame 1 is the window's first frame. Without a camera it must neither fail nor use up the
    // effect, which is played again below with a camera in place.
    fx->UpdateEffect(1, 1);  // no camera in the scene: nothing
    GameCamera* camera = engine::SceneObject::Create("camera")->AddComponent<GameCamera>();
    Root().gameCamera = camera;
    // Frames 1 to 3 lie in the window, but one shake is expected: it starts at the first frame and
    // is not repeated at the others.
    Frames(*fx, 0, 3);
    EXPECT_EQ(camera->RunningShakes(), 1u);
}

// The rig aims at the weighted mean of its targets. With the hero at 0 and weight 1 and the boss
// at 8 and weight 3, that is 8 x 3 / 4 = 6.
TEST_F(PresentationEffectsTest, CameraTargetPullsTheRigForTheWindowAndGivesBackOnlyWhatItTook) {
    engine::SceneObject* hero = engine::SceneObject::Create("hero");
    auto* rig = engine::SceneObject::Create("rig")->AddComponent<CameraTargets>();
    rig->SetMainTarget(hero, 1);
    Root().cameraTargets = rig;
    GameEntity* boss = Actor({8, 0, 0});
    // Every call makes a new effect but works on the same rig, which keeps its targets from one
    // call to the next, so the expected values hold in this order.
    auto pull = [&](int lastFrame, bool stop) {
        auto fx = Make(boss, EffectText(21, 2, 5, "[rec.addCameraTargetData] { cameraWeight: 3 }"));
        Frames(*fx, 0, lastFrame);
        if (stop) fx->StopEffect();
        rig->Update();
        return rig->TargetPos().x;
    };
    EXPECT_FLOAT_EQ(pull(1, true), 0) << "ended before its first frame: the rig is left alone";
    EXPECT_TRUE(rig->NeedShowMainTarget);
    EXPECT_FLOAT_EQ(pull(3, false), 6) << "weight 3 against the hero's 1";
    EXPECT_FALSE(rig->NeedShowMainTarget);
    // 4 is halfway between the hero at 0 and the boss at 8, where equal weights put the aim.
    EXPECT_FLOAT_EQ(pull(5, false), 4) << "the end frame gives the weight back";
    EXPECT_TRUE(rig->NeedShowMainTarget);
    rig->NeedShowMainTarget = true;
    EXPECT_FLOAT_EQ(pull(3, true), 4) << "cut short: given back at the action's end";
    EXPECT_TRUE(rig->NeedShowMainTarget);
}

TEST_F(PresentationEffectsTest, ScreensOpenForTheActionAndCloseAtItsEndUnlessKept) {
    std::vector<std::string> calls;
    // Both callbacks hold a reference to the local list. They sit in a shared object, and the
    // fixture's TearDown replaces them so that no later test calls into a list that is gone.
    ActionScreens::Get().open = [&](int t) { calls.push_back("open " + std::to_string(t)); };
    ActionScreens::Get().close = [&](int t) { calls.push_back("close " + std::to_string(t)); };
    struct Case {
        std::string ext;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"uitype: 40", {"open 40", "close 40", "close 40"}},  // end frame, then the action's end
        {"uitype: 44 notRemoveInActionEnd: true", {"open 44"}},
        {"uitype: 101", {}},  // an editor screen: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        calls.clear();
        engine::LogCapture log;
        // Made without an actor: opening a screen needs nothing but the record.
        auto fx = Make(nullptr, EffectText(25, 1, 3, "[rec.showUIInforData] { " + c.ext + " }"));
        Frames(*fx, 0, 3);
        fx->StopEffect();
        EXPECT_EQ(calls, c.calls);
        // The refused screen is the case with no expected calls, so the same condition tells when
        // the log line is due.
        EXPECT_EQ(log.Contains("editor screen"), c.calls.empty());
    }
}

TEST_F(PresentationEffectsTest, TemplateBehavioursDestroyAfterTheirDelayOrOnEnteringTheirState) {
    engine::SceneObject* timed = engine::SceneObject::Create("timed");
    auto* del = dynamic_cast<DeleteObjectByTime*>(timed->AddComponentByName("DeleteObjectByTime"));
    ASSERT_NE(del, nullptr);
    del->deletetime = 1.5f;
    // The delay has to be set before this update, because the behaviour takes it up when it
    // starts.
    engine::World::Get().RunUpdate();  // starts it
    engine::Ref<engine::SceneObject> t(timed);
    Age(1.45f);
    EXPECT_TRUE(t);
    Age(0.1f);
    EXPECT_FALSE(t);

    engine::SceneObject* animated = engine::SceneObject::Create("animated");
    auto* anim = animated->AddComponent<engine::Animator>();
    anim->SetController(engine::AnimatorController::FromRecord(ParseText<rec::AnimatorControllerData>(kController)));
    ASSERT_NE(animated->AddComponentByName("DestroyAction"), nullptr);
    ASSERT_NE(animated->AddComponentByName("PEDestoryTimed"), nullptr);
    engine::Ref<engine::SceneObject> a(animated);
    // Entering a state other than "destroy" leaves the object alone.
    anim->Play("run");
    EXPECT_TRUE(a);
    // No time passes here: the object is gone when Play returns, so from now on the Ref is read
    // and not the raw pointers.
    anim->Play("destroy");
    EXPECT_FALSE(a);
}

}  // namespace
}  // namespace game::test
