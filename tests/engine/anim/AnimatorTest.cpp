/*
 * Drives an Animator through small state machines and checks the states, times and listener events
 * that result. Load turns protobuf text into a controller, which the fixture puts on a fresh scene
 * object together with a listener that logs state changes. Tests then set parameters or call Play,
 * step time, and compare the current state with the log. Most steps call Advance directly; where
 * the time scale or the object's lifetime matters, FrameDriver runs whole frames instead. World
 * and Time are shared by the process, so they are reset around the fixture's tests.
 */
#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include <string>
#include <vector>

#include "AnimatorControllerData.pb.h"
#include "PrefabData.pb.h"
#include "engine/anim/AnimPrefabParts.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundles.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

using namespace engine;

namespace {

// idle (loop) -Attack-> attack (0.5 s) -exit time-> idle;  idle -Speed>0.1-> run -Speed<0.1-> idle;
// any state -Hit-> hit;  destroy (0.25 s) -exit time-> leaves to the default state.
constexpr const char* kController = R"(
  name: "actor"
  parameters { name: "Attack" type: TRIGGER }
  parameters { name: "Hit" type: TRIGGER }
  parameters { name: "Speed" type: FLOAT }
  parameters { name: "Grounded" type: BOOL defaultBool: true }
  parameters { name: "Combo" type: INT }
  layers {
    name: "Base"
    defaultState: "idle"
    anyStateTransitions { destination: "hit" conditions { mode: IF parameter: "Hit" } }
    states { name: "attack" length: 0.5 transitions { hasExitTime: true exitTime: 1 } }
    states { name: "idle" length: 2 loop: true
             transitions { destination: "attack" conditions { mode: IF parameter: "Attack" } }
             transitions { destination: "run" conditions { mode: GREATER parameter: "Speed" threshold: 0.1 } } }
    states { name: "run" length: 1 loop: true
             transitions { destination: "idle" conditions { mode: LESS parameter: "Speed" threshold: 0.1 } } }
    states { name: "hit" length: 0.2 transitions { destination: "idle" hasExitTime: true } }
    states { name: "show" length: 0.25 }
    states { name: "destroy" length: 0.25 transitions { hasExitTime: true } }
    states { name: "blink" length: 1 loop: true
             transitions { destination: "show" hasExitTime: true exitTime: 0.5 } }
  }
  layers { name: "Upper" states { name: "aim" loop: true } }
)";

// A text that does not parse fails the calling test through EXPECT_TRUE, yet the function still
// carries on and returns a controller, so look at the parse failure before any later one.
std::shared_ptr<const AnimatorController> Load(const char* text) {
    rec::AnimatorControllerData data;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &data));
    return AnimatorController::FromRecord(data);
}

// Gives each test one animator running kController, already in its default states and with an
// empty event log.
class AnimatorTest : public ::testing::Test {
protected:
    // Order matters: the World is emptied before the object is created in it, and the listener is
    // attached before the controller so that it is in place for every state change.
    void SetUp() override {
        World::Get().Reset();
        Time::Reset();
        obj = SceneObject::Create("screen");
        anim = obj->AddComponent<Animator>();
        // Logs an enter as "+name" and an exit as "-name", so a change from idle to attack reads
        // "-idle", "+attack". The name is copied into a string of its own because the log outlives
        // the event.
        anim->AddStateListener([this](Animator&, const AnimatorStateEvent& e) {
            events.push_back((e.kind == AnimatorStateEvent::Enter ? "+" : "-") + std::string(e.state));
        });
        anim->SetController(Load(kController));
        // Setting the controller already reported entering idle and aim; dropping those lets tests
        // list just the changes they cause.
        events.clear();
    }
    // Clears the World while the fixture's members still exist, because the listener writes to the
    // events member through this.
    void TearDown() override {
        World::Get().Reset();
        Time::Reset();
    }
    std::string State(int layer = 0) const { return anim->GetCurrentStateInfo(layer).name; }

    // Both pointers refer to objects living in the World and are not owned here; they must not be
    // used after the World is reset or the object destroyed.
    SceneObject* obj = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> events;
};

}  // namespace

// Uses its own animator because the fixture clears its log after setup. The listener goes on
// before the controller, and so hears the default states being entered in layer order.
TEST_F(AnimatorTest, StartsInDefaultStatesWithParameterDefaults) {
    Animator* fresh = SceneObject::Create("b")->AddComponent<Animator>();
    std::vector<std::string> heard;
    fresh->AddStateListener([&](Animator&, const AnimatorStateEvent& e) { heard.push_back(std::string(e.state)); });
    fresh->SetController(Load(kController));
    EXPECT_EQ(fresh->layerCount(), 2);
    EXPECT_TRUE(fresh->GetCurrentStateInfo(0).IsName("idle"));
    EXPECT_TRUE(fresh->GetCurrentStateInfo(1).IsName("aim"));  // no defaultState: the first one
    EXPECT_EQ(heard, (std::vector<std::string>{"idle", "aim"}));
    EXPECT_TRUE(fresh->GetBool("Grounded"));
    EXPECT_EQ(fresh->GetCurrentStateInfo(2).name, "");  // out of range: empty info
}

// Follows one trigger through its life: it fires a single transition, is spent by it, and can be
// withdrawn by ResetTrigger before any step has seen it.
TEST_F(AnimatorTest, TriggerTakesTransitionOnceAndExitTimeReturns) {
    anim->SetTrigger("Attack");
    anim->Advance(0.1f);
    EXPECT_EQ(State(), "attack");
    EXPECT_EQ(events, (std::vector<std::string>{"-idle", "+attack"}));
    // Attack lasts 0.5 s and its exit time of 1 means the full length, so this step must still
    // fall short of the end.
    anim->Advance(0.3f);
    EXPECT_EQ(State(), "attack");
    anim->Advance(0.3f);  // past its 0.5 s
    EXPECT_EQ(State(), "idle");
    anim->Advance(0.1f);  // the trigger was used up by the first transition
    EXPECT_EQ(State(), "idle");

    anim->SetTrigger("Attack");
    anim->ResetTrigger("Attack");
    anim->Advance(0.1f);
    EXPECT_EQ(State(), "idle");
}

// Runs the speeds in order on one animator, so each row starts from the state the previous one
// left.
TEST_F(AnimatorTest, FloatConditionsSwitchBothWays) {
    struct Case {
        float speed;
        const char* expected;
    };
    // Both comparisons are strict. At 0.1 idle stays, since 0.1 is not greater than the threshold;
    // at 0.2 run stays, since 0.2 is not less than it; 0.0 then leads back to idle.
    for (Case c : {Case{0.05f, "idle"}, Case{0.1f, "idle"}, Case{0.5f, "run"}, Case{0.2f, "run"}, Case{0.0f, "idle"}}) {
        anim->SetFloat("Speed", c.speed);
        anim->Advance(0.02f);
        EXPECT_EQ(State(), c.expected) << "speed " << c.speed;
    }
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.0f);
}

// With two triggers set, the any-state transition to hit is taken first, and it uses up Hit alone.
// Attack stays pending through the hit state.
TEST_F(AnimatorTest, AnyStateTransitionWinsOverTheStatesOwn) {
    anim->SetTrigger("Attack");
    anim->SetTrigger("Hit");
    anim->Advance(0.01f);
    EXPECT_EQ(State(), "hit");
    // Passes the end of the 0.2 s hit state. The step ends in idle although Attack is set: the
    // second transition waits for the next Advance.
    anim->Advance(0.3f);
    EXPECT_EQ(State(), "idle");
    anim->Advance(0.01f);  // Attack is still set and now fires from idle
    EXPECT_EQ(State(), "attack");
}

// Normalized time is played time divided by state length. It is not wrapped for loops, so the
// whole part counts finished passes and the fraction is the position in the current one.
TEST_F(AnimatorTest, NormalizedTimeFollowsLengthSpeedAndPlay) {
    anim->Advance(1.0f);  // idle lasts 2 s
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    anim->Advance(4.0f);  // loops keep counting
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 2.5f);
    anim->SetSpeed(2);
    // At speed 2 these 0.5 s count as 1 s, half of idle's 2 s, which takes 2.5 to 3.0.
    anim->Advance(0.5f);
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 3.0f);

    EXPECT_TRUE(anim->Play("idle", 0, 0.25f));  // same state, new time, no callbacks
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(anim->Play("idle"));  // same state, time kept
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(anim->Play("show"));  // a new state starts at 0
    AnimatorStateInfo info = anim->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("show"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(info.length, 0.25f);
    EXPECT_FALSE(info.loop);
    anim->SetSpeed(1);
    // 0.5 s over a length of 0.25 s gives 2.0.
    anim->Advance(0.5f);  // a state that ends without a transition stays, its time past 1
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"-idle", "+show"}));
}

// In a looping state an exit time of 0.5 comes round once per pass, at 0.5, 1.5 and so on.
// Entering beyond it must not fire at once, but wait for the next pass.
TEST_F(AnimatorTest, LoopingExitTimeFiresOnlyInTheStepThatCrossesIt) {
    anim->Play("blink", 0, 0.6f);  // already past 0.5 in this pass
    anim->Advance(0.3f);           // 0.9: no crossing yet
    EXPECT_EQ(State(), "blink");
    anim->Advance(0.7f);  // 1.6 crosses 1.5
    EXPECT_EQ(State(), "show");
}

// Two animators run the same frames with the time scale at 0: the scaled one must stand still
// while the unscaled one moves on.
TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZero) {
    Animator* scaled = anim;
    Animator* unscaled = SceneObject::Create("ui")->AddComponent<Animator>();
    unscaled->SetController(Load(kController));
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) FrameDriver::Get().Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(scaled->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    // 30 frames of 1/60 s make 0.5 s, a quarter of idle's 2 s. The tolerance absorbs rounding from
    // adding up 30 small steps.
    EXPECT_NEAR(unscaled->GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-4f);
}

// The listener destroys the object whose animator is calling it, so the animator must cope with
// its own object going away in the middle of a state change.
TEST_F(AnimatorTest, DestroyStateExitCallbackMayDestroyTheObject) {
    int exits = 0;
    anim->AddStateListener([&](Animator& a, const AnimatorStateEvent& e) {
        if (e.kind == AnimatorStateEvent::Exit && e.state == "destroy") {
            ++exits;
            Destroy(&a.gameObject());
        }
    });
    anim->Play("destroy", 0, 0);
    // 0.2 s of the 0.25 s state: still inside, so no exit yet. The next 0.1 s reaches 0.3 s and
    // crosses the end.
    anim->Advance(0.2f);
    EXPECT_EQ(exits, 0);
    FrameDriver::Get().Frame(0.1f);  // the animator's own Update crosses the end of "destroy"
    EXPECT_EQ(exits, 1);
    // The first listener heard the exit too; the enter of the default state is not sent to a
    // destroyed animator.
    EXPECT_EQ(events, (std::vector<std::string>{"-idle", "+destroy", "-destroy"}));
    FrameDriver::Get().Frame(0.1f);
    // By the end of this second frame the destroyed object has left the scene, and nothing else
    // was created in it.
    EXPECT_EQ(World::Get().CurrentScene().ObjectCount(), 0u);
}

TEST_F(AnimatorTest, ListenerThatPlaysAnotherStateOvertakesTheChange) {
    // Calls Play from inside the notification of another Play. The inner request wins, and the
    // outer one must notice this and not enter show afterwards.
    anim->AddStateListener([](Animator& a, const AnimatorStateEvent& e) {
        if (e.kind == AnimatorStateEvent::Exit && e.state == "idle") a.Play("run", 0);
    });
    anim->Play("show");
    EXPECT_EQ(State(), "run");
    // "show" never started, so it sends no exit; every listener still heard idle's exit.
    EXPECT_EQ(events, (std::vector<std::string>{"-idle", "+run"}));
}

// Unknown states, layers and parameters are refused with a log line, and a repeated mistake is
// logged once so that a call made every frame does not flood the log.
TEST_F(AnimatorTest, BadNamesLogOnceAndChangeNothing) {
    LogCapture log;
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_FALSE(anim->Play("idle", 5));
    anim->SetFloat("Missing", 1);
    anim->SetFloat("Missing", 2);
    // Refused rather than converted: Speed keeps 0.0 instead of becoming 3.
    anim->SetInteger("Speed", 3);  // a float used as an int
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(log.Count("no state 'nope'"), 1);
    EXPECT_EQ(log.Count("no parameter 'Missing'"), 1);
    EXPECT_EQ(log.Count("wrong type"), 1);

    // An animator without a controller accepts the same calls, does nothing, and answers with an
    // empty state name.
    Animator* bare = SceneObject::Create("bare")->AddComponent<Animator>();
    bare->SetTrigger("Attack");
    EXPECT_FALSE(bare->Play("idle"));
    bare->Advance(1);
    EXPECT_EQ(bare->GetCurrentStateInfo(0).name, "");
}

// Faults in a record cost just the faulty piece: the controller is still built from what remains,
// with a log line for the causes checked below.
TEST_F(AnimatorTest, BrokenRecordsDropWhatCannotWork) {
    LogCapture log;
    auto c = Load(R"(
      name: "broken"
      parameters { name: "Go" type: TRIGGER }
      parameters { name: "Go" type: FLOAT }
      layers {
        defaultState: "missing"
        states { name: "a" transitions { destination: "nowhere" conditions { parameter: "Go" } }
                           transitions { destination: "b" conditions { parameter: "Unknown" } }
                           transitions { destination: "b" } }
        states { name: "b" }
        states { name: "a" length: 7 }
      }
      layers { name: "empty" })");
    // The second Go, a FLOAT, is dropped and the TRIGGER kept, which is why SetTrigger is used on
    // it below.
    EXPECT_EQ(c->parameters().size(), 1u);
    ASSERT_EQ(c->layers().size(), 2u);
    const auto& l = c->layers()[0];
    EXPECT_EQ(l.states.size(), 2u);
    // An unknown default falls back to the first state, index 0.
    EXPECT_EQ(l.defaultState, 0);
    // a loses its three transitions for three different reasons: an unknown destination, an
    // unknown parameter, and nothing that could ever set it off.
    EXPECT_TRUE(l.states[0].transitions.empty());
    // The kept a gives no length, so 1.0 is the value used when the field is absent; 7 would mean
    // the later a had replaced it.
    EXPECT_FLOAT_EQ(l.states[0].lengthSeconds, 1.0f);  // the first of a repeated name is kept
    // A layer without states has no index to point at, hence -1; the animator later reports an
    // empty name for it.
    EXPECT_EQ(c->layers()[1].defaultState, -1);
    EXPECT_TRUE(log.Contains("unknown state 'nowhere'"));
    EXPECT_TRUE(log.Contains("unknown parameter 'Unknown'"));
    EXPECT_TRUE(log.Contains("neither conditions nor exit time"));
    EXPECT_TRUE(log.Contains("default state 'missing'"));

    Animator* a = SceneObject::Create("x")->AddComponent<Animator>();
    a->SetController(c);
    a->SetTrigger("Go");
    a->Advance(1);
    EXPECT_EQ(a->GetCurrentStateInfo(0).name, "a");
    EXPECT_EQ(a->GetCurrentStateInfo(1).name, "");
}

// A prefab whose controller cannot be loaded still gets its Animator, so code that looks the
// component up finds one and its calls simply fail.
TEST(AnimPrefabPartsTest, MissingControllerStillGivesAnAnimatorAndLogsOnce) {
    World::Get().Reset();
    PrefabInstantiator::Reset();
    AssetBundles::Reset();
    // A folder that does not exist makes the controller load fail.
    AssetBundles::SetStreamingAssetsPath("/nonexistent-assets");
    RegisterAnimPrefabParts();
    rec::PrefabData data;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        R"(root { name: "screen" animator: "ui_screen" children { name: "plain" } })", &data));
    LogCapture log;
    // Instantiated twice to show that the load failure is logged once, not once per object.
    SceneObject* a = PrefabInstantiator::Instantiate(data, {}, Quaternion::identity());
    SceneObject* b = PrefabInstantiator::Instantiate(data, {}, Quaternion::identity());
    for (SceneObject* o : {a, b}) {
        Animator* anim = o->GetComponent<Animator>();
        ASSERT_TRUE(anim);
        EXPECT_EQ(anim->controller(), nullptr);
        EXPECT_FALSE(anim->Play("show"));
        // The child names no animator, so it must not get the component.
        EXPECT_EQ(o->transform().Find("plain")->gameObject().GetComponent<Animator>(), nullptr);
    }
    EXPECT_EQ(log.Count("animator controller 'ui_screen.controller' could not be loaded"), 1);
    World::Get().Reset();
    PrefabInstantiator::Reset();
    AssetBundles::Reset();
}
