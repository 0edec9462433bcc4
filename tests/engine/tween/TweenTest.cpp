/*
 * Drives single tweens through fixed frames of 0.125 seconds and checks values, callbacks and
 * handle states along the way. Targets are transforms, a test component or plain local variables
 * written by setters. Most tests step the whole frame driver; two call the tween manager directly,
 * to look at destroyed objects before the end of the frame frees them. Locals captured by
 * reference must stay alive until their tweens are done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {
// A component whose value only tweens write, counting the writes.
struct Gauge : Component {
    float value = 0;
    // Lets a test notice a write even when it would store the same value again.
    int writes = 0;
};

// The component is passed as the target, which ties the tween's life to it, and the getter and
// setter reach it through a Ref. No ease is set, so the default curve applies.
Tween GaugeTween(Gauge& g, float to, float seconds) {
    Ref<Gauge> ref(g);
    return Tween::To(
        g, [ref] { return ref->value; },
        [ref](float v) {
            ref->value = v;
            ++ref->writes;
        },
        to, seconds);
}

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TweenTest : public TweenFixture {};
}  // namespace

TEST_F(TweenTest, MoveFollowsItsEaseAndDiesAtTheEnd) {
    SceneObject* obj = SceneObject::Create("a");
    int completes = 0, kills = 0;
    Tween tw = Tween::Move(obj->transform(), {8, 0, 0}, 1)
                   .SetEase(Ease::InQuad)
                   .OnComplete([&] { ++completes; })
                   .OnKill([&] { ++kills; });
    Frames(4);
    ExpectNear(obj->transform().position(), {2, 0, 0});  // 8 x 0.5^2
    EXPECT_TRUE(tw.IsPlaying());
    Frames(4);
    ExpectNear(obj->transform().position(), {8, 0, 0});
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    // An inert handle ignores everything.
    tw.SetEase(Ease::OutBack).SetLoops(3).Complete();
    tw.Kill();
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    // Expected values of both loop types at one point in time. At 1.25 seconds the restarting
    // tween is 0.25 into its second loop, while the yoyo one is on its way back at 0.75.
    struct Sample {
        float time;
        float restart;
        float yoyo;
    };
    // Three loops of 1 s from 0 to 1, linear.
    const Sample samples[] = {{0.5f, 0.5f, 0.5f},    {1.25f, 0.25f, 0.75f}, {2.0f, 0.0f, 0.0f},
                              {2.75f, 0.75f, 0.75f}, {3.0f, 1.0f, 1.0f},    {3.5f, 1.0f, 1.0f}};
    // Starts at -1, which no sample expects, so a setter that was never called would show.
    float restart = -1, yoyo = -1;
    Tween::Value(nullptr, 0.0f, 1.0f, 1, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3);
    Tween::Value(nullptr, 0.0f, 1.0f, 1, [&](float v) { yoyo = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo);
    float now = 0;
    for (const Sample& s : samples) {
        // Steps only the difference to the previous sample. Adding 0.5 before the cast rounds to
        // the nearest count, so a quotient slightly below a whole number does not lose a frame:
        // 0.75 / 0.125 gives 6.
        Frames(static_cast<int>((s.time - now) / 0.125f + 0.5f));
        now = s.time;
        SCOPED_TRACE(s.time);
        EXPECT_NEAR(restart, s.restart, 1e-5f);
        EXPECT_NEAR(yoyo, s.yoyo, 1e-5f);
    }
    // Both tweens ended at 3 seconds on the value 1, since three is an odd number of loops, and
    // the last sample shows that they hold it.
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, EvenYoyoLoopsEndOnTheStartValue) {
    float alpha = 1;
    Color colour{0.2f, 0.4f, 0.6f, 1};
    Tween::Fade(
        nullptr, [&] { return colour; }, [&](Color c) { colour = c; }, 0.5f, 0.25f)
        .SetLoops(4, LoopType::Yoyo);
    Tween::To(
        nullptr, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.25f)
        .SetLoops(5, LoopType::Yoyo);
    // The fade takes 4 x 0.25 = 1 second and ends on its start after an even number of loops. The
    // other takes 5 x 0.25 = 1.25 seconds and, with an odd number, ends on its target of 0.
    Frames(10);  // 1.25 s: both done
    EXPECT_FLOAT_EQ(colour.a, 1);
    EXPECT_FLOAT_EQ(colour.r, 0.2f);  // a fade leaves the other channels alone
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeStandsStill) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    Tween scaled = Tween::Move(a->transform(), {1, 0, 0}, 0.5f);
    // Passing true puts the tween on unscaled time, and that covers the delay too: 0.25 + 0.5
    // seconds is exactly the 6 frames stepped below.
    Tween unscaled = Tween::Move(b->transform(), {1, 0, 0}, 0.5f).SetDelay(0.25f).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(6);
    ExpectNear(b->transform().position(), {1, 0, 0});
    EXPECT_FALSE(unscaled.IsActive());
    ExpectNear(a->transform().position(), {0, 0, 0});
    EXPECT_TRUE(scaled.IsPlaying());
    Time::SetTimeScale(1);
    // The scaled tween lost nothing while time stood still; 4 frames are its full half second.
    Frames(4);
    ExpectNear(a->transform().position(), {1, 0, 0});
}

TEST_F(TweenTest, DestroyedTargetKillsWithoutAnotherWrite) {
    SceneObject* obj = SceneObject::Create("a");
    auto* gauge = obj->AddComponent<Gauge>();
    int kills = 0, completes = 0;
    Tween onGauge = GaugeTween(*gauge, 1, 1).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    Tween onTransform = Tween::Scale(obj->transform(), 2.0f, 1);
    Frames(2);
    // The state just before the destroy. The checks below compare against it, so it has to be
    // taken after the frames that moved both tweens.
    int writes = gauge->writes;
    Vector3 scale = obj->transform().localScale();
    EXPECT_GT(writes, 0);
    Destroy(obj);
    // The memory lives until the frame ends, so a write in this tween step would show.
    TweenManager::Get().Update(0.125f, 0.125f);
    EXPECT_EQ(gauge->writes, writes);
    EXPECT_EQ(obj->transform().localScale(), scale);
    EXPECT_FALSE(onGauge.IsActive());
    EXPECT_FALSE(onTransform.IsActive());
    EXPECT_EQ(kills, 1);
    // A lost target counts as a kill, not as a completion.
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedComponentKillsOnlyItsTweens) {
    SceneObject* obj = SceneObject::Create("a");
    auto* gauge = obj->AddComponent<Gauge>();
    auto* other = obj->AddComponent<Gauge>();
    Tween dies = GaugeTween(*gauge, 1, 1);
    Tween lives = GaugeTween(*other, 1, 1);
    Frames(1);
    int writes = gauge->writes;
    Destroy(gauge);
    // The component's memory lives to the frame end: a write in that frame would show here.
    World::Get().RunUpdate();
    // Together with the frame above this makes 0.25 seconds for the surviving tween, the time used
    // in the value check below.
    TweenManager::Get().Update(0.125f, 0.125f);
    EXPECT_EQ(gauge->writes, writes);
    EXPECT_FALSE(dies.IsActive());
    EXPECT_TRUE(lives.IsActive());
    // 0.25 x 1.75 = 0.4375, so the tween on the sibling component advanced normally through both
    // steps.
    EXPECT_NEAR(other->value, 0.25f * (2 - 0.25f), 1e-5f);  // out-quad at 0.25
}

TEST_F(TweenTest, KillAndCompleteFromInsideCallbacks) {
    std::vector<std::string> calls;
    float a = 0, b = 0;
    Tween second;
    // a kills itself on its third update.
    int updates = 0;
    // The callbacks below capture this handle by reference, so it has to be declared before them
    // and stay in scope while the tween lives.
    Tween first = Tween::Value(nullptr, 0.0f, 1.0f, 1, [&](float v) { a = v; });
    first.OnUpdate([&] {
        // The third update falls in the third frame, so the value then stays where it was at 0.375
        // seconds.
        if (++updates == 3) first.Kill();
    });
    first.OnKill([&] { calls.push_back("first.kill"); });
    first.OnComplete([&] { calls.push_back("first.complete"); });
    // c completes at once and, from its OnComplete, kills b (later in this frame's walk) and starts d.
    Tween d;
    second = Tween::Value(nullptr, 0.0f, 1.0f, 1, [&](float v) { b = v; });
    Tween c = Tween::Value(nullptr, 0.0f, 1.0f, 0.125f, [](float) {});
    c.OnComplete([&] {
        calls.push_back("c.complete");
        // The second tween was created before this one and is removed while the manager is still
        // walking its list.
        second.Kill();
        // The handle is a local of the test, since one declared inside the callback could not be
        // checked afterwards.
        d = Tween::Value(nullptr, 0.0f, 1.0f, 1, [](float) {}).OnComplete([&] { calls.push_back("d.complete"); });
        c.Complete();  // deferred: it is already under way
    });
    Frames(1);
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(d.IsActive());
    Frames(2);
    EXPECT_FALSE(first.IsActive());
    float frozen = a;
    Frames(10);
    EXPECT_EQ(a, frozen);
    // "c.complete" appears once although its callback asks for completion again, and
    // "first.complete" is missing because a kill skips it. The tween started in the callback needs
    // 1 second and ends within the last 10 frames.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.complete", "first.kill", "d.complete"}));
}

TEST_F(TweenTest, CompleteKillAllAndPause) {
    SceneObject* obj = SceneObject::Create("a");
    SceneObject* other = SceneObject::Create("b");
    int completes = 0;
    Tween::Move(obj->transform(), {4, 0, 0}, 1).OnComplete([&] { ++completes; });
    Tween::Scale(obj->transform(), 3.0f, 1).SetDelay(5);
    Tween spin = Tween::LocalRotate(other->transform(), {0, 360, 0}, 2, RotateMode::Beyond360)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1);
    Frames(1);
    // Counts the move and the scale that is still waiting out its delay. The spin belongs to the
    // other object and is left alone.
    EXPECT_EQ(Tween::CompleteAll(obj->transform()), 2);
    ExpectNear(obj->transform().position(), {4, 0, 0});
    ExpectNear(obj->transform().localScale(), {3, 3, 3});  // even while still in its delay
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(spin.IsPlaying());
    Frames(3);  // 0.5 s: a quarter turn
    // A full turn takes 2 seconds, so 0.5 seconds at linear speed gives 90 degrees.
    EXPECT_NEAR(other->transform().localEulerAngles().y, 90, 1e-3f);
    spin.Pause();
    Frames(4);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_FALSE(spin.IsPlaying());
    EXPECT_NEAR(other->transform().localEulerAngles().y, 90, 1e-3f);
    spin.Play();
    Frames(4);
    // The pause did not use up any of the turn: half a second more of play adds another 90
    // degrees.
    EXPECT_NEAR(other->transform().localEulerAngles().y, 180, 1e-3f);
    EXPECT_EQ(Tween::KillAll(other->transform()), 1);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, TransformAndValueTweensReachTheirEnds) {
    SceneObject* parent = SceneObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    SceneObject* obj = SceneObject::CreateChild("c", parent->transform());
    Tween::LocalMove(obj->transform(), {0, 0, 2}, 1);
    // This curve overshoots on the way, so only the final rotation is checked.
    Tween::Rotate(parent->transform(), Vector3{0, 90, 0}, 1).SetEase(Ease::OutBack);
    int counter = 0;
    Tween::Value(nullptr, 0, 7, 1, [&](int v) { counter = v; }).SetEase(Ease::Linear);
    Vector2 anchored{5, 5};
    Tween::To(
        nullptr, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2{-100, 0}, 1)
        .SetRelative();
    Frames(4);
    EXPECT_EQ(counter, 4);  // 3.5 rounds to the even 4
    Frames(4);
    ExpectNear(obj->transform().localPosition(), {0, 0, 2});
    ExpectNear(parent->transform().rotation() * Vector3::forward(), {1, 0, 0});
    // The child's end is local. The parent sits at x = 10 and its quarter turn swings the local
    // (0, 0, 2) onto the x axis, which makes 10 + 2 = 12.
    ExpectNear(obj->transform().position(), {12, 0, 0});
    EXPECT_EQ(counter, 7);
    // Relative to the start at (5, 5): 5 - 100 = -95, and y does not change.
    EXPECT_FLOAT_EQ(anchored.x, -95);
    EXPECT_FLOAT_EQ(anchored.y, 5);
}

TEST_F(TweenTest, JumpsArcAndBlendableMovesAdd) {
    SceneObject* loot = SceneObject::Create("loot");
    Tween::Jump(loot->transform(), {4, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    Frames(2);  // 0.25 s: top of the first hop
    // Two hops over 4 units are 2 units each, so the top of the first is at x = 1 with the full
    // height of 1.
    ExpectNear(loot->transform().position(), {1, 1, 0});
    Frames(2);  // 0.5 s: landing between hops
    ExpectNear(loot->transform().position(), {2, 0, 0});
    Frames(4);
    ExpectNear(loot->transform().position(), {4, 0, 0});

    SceneObject* box = SceneObject::Create("box");
    // Both tweens move the same box at the same time. Each contributes its own offset, so the sum
    // (1, 2, 0) remains; moves to fixed positions would overwrite each other.
    Tween::BlendableMoveBy(box->transform(), {1, 0, 0}, 1);
    Tween::BlendableMoveBy(box->transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutQuad);
    Frames(8);
    ExpectNear(box->transform().position(), {1, 2, 0});
}

TEST_F(TweenTest, BadDurationsLogAndFinishAtOnce) {
    LogCapture log;
    float v = 0;
    // Endless loops are combined with the negative duration on purpose: the tween must still
    // finish in one frame, on its end value, instead of looping forever without taking any time.
    Tween tw = Tween::Value(nullptr, 0.0f, 3.0f, -1, [&](float x) { v = x; }).SetLoops(-1);
    EXPECT_TRUE(log.Contains("bad duration"));
    Frames(1);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_FALSE(tw.IsActive());
}
