/*
 * Places tweens, intervals and callbacks on sequence timelines and checks values and callback
 * order after fixed steps of 0.125 seconds, so 8 frames make one second. The callbacks write into
 * locals of the test, which therefore have to outlive the sequences. Besides normal playback it
 * covers looping, killing from within, lost targets and calls a sequence must refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Sequence.h"

using namespace engine;

namespace {
class SequenceTest : public TweenFixture {};

// A timeline exercising every way of placing items, recording when things end.
Sequence Timeline(std::vector<std::string>& calls) {
    // The list is captured by reference and the label by copy: the label parameter is gone once
    // note returns, while the list belongs to the caller.
    auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    // No target and an empty setter, since only the length and the moment of completion matter
    // here.
    auto value = [](float seconds) { return Tween::Value(nullptr, 0.0f, 1.0f, seconds, [](float) {}); };
    Sequence s = Sequence::Create();
    s.Append(value(1).OnComplete(note("A")))             // 0 .. 1
        .Join(value(0.5f).OnComplete(note("B")))         // 0 .. 0.5
        .AppendCallback(note("C"))                       // at 1
        .Insert(0.25f, value(0.25f).OnComplete(note("D")))  // 0.25 .. 0.5
        .InsertCallback(0.625f, note("E"))
        .AppendInterval(0.5f)
        .AppendCallback(note("F"));  // at 1.5
    s.OnComplete(note("S"));
    return s;
}
}  // namespace

TEST_F(SequenceTest, ItemsFireInTimelineOrderHoweverLargeTheStep) {
    const std::vector<std::string> want = {"B", "D", "E", "A", "C", "F", "S"};
    {
        std::vector<std::string> calls;
        Sequence s = Timeline(calls);
        EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
        Frames(4);
        // At 0.5 seconds B and D end together, and B comes first as the earlier placed item.
        EXPECT_EQ(calls, (std::vector<std::string>{"B", "D"}));
        Frames(8);
        EXPECT_EQ(calls, want);
        EXPECT_FALSE(s.IsActive());
    }
    {
        std::vector<std::string> calls;
        Timeline(calls).Complete();
        EXPECT_EQ(calls, want);
    }
    {
        std::vector<std::string> calls;
        Timeline(calls);
        // A single step of 5 seconds passes the whole timeline, and must still fire each item in
        // order of time.
        Frames(1, 5.0f);
        EXPECT_EQ(calls, want);
    }
}

TEST_F(SequenceTest, AppendedMovesStartWhereThePreviousEnded) {
    SceneObject* obj = SceneObject::Create("a");
    Sequence s = Sequence::Create(obj->transform());
    s.Append(Tween::LocalMove(obj->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalMove(obj->transform(), {0, 2, 0}, 0.5f).SetRelative().SetEase(Ease::Linear));
    // At 0.75 seconds the first move is done and the second is half way: x stays 1 and y is half
    // of the relative 2. The second move has to read its start when its turn comes; read at
    // creation, it would start from x = 0.
    Frames(6);
    Vector3 p = obj->transform().localPosition();
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 1, 1e-5f);
    Frames(2);
    EXPECT_NEAR(obj->transform().localPosition().y, 2, 1e-5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartingLoopGoesBackToTheFirstStartValue) {
    float x = 0;
    auto to = [&x](float end) {
        return Tween::To(
                   nullptr, [&x] { return x; }, [&x](float v) { x = v; }, end, 1)
            .SetEase(Ease::Linear);
    };
    int loopsSeen = 0;
    Sequence s = Sequence::Create();
    s.Append(to(1)).Append(to(3)).AppendCallback([&] { ++loopsSeen; });
    s.SetLoops(2);
    Frames(12);  // 1.5 s
    EXPECT_NEAR(x, 2, 1e-5f);
    Frames(8);  // 2.5 s: second loop, half way through the first move
    // The second loop starts again from 0, the value before the first move, not from the 3 where
    // the first loop ended. Half way to 1 is 0.5.
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    Frames(12);
    EXPECT_NEAR(x, 3, 1e-5f);
    EXPECT_EQ(loopsSeen, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysItsTimelineBackwards) {
    float x = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::To(
                 nullptr, [&x] { return x; }, [&x](float v) { x = v; }, 4.0f, 1)
                 .SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    Frames(10);  // 1.25 s
    // The second loop runs the timeline in reverse, so a quarter second into it x is 4 x 0.75 = 3.
    EXPECT_NEAR(x, 3, 1e-5f);
    Frames(6);
    EXPECT_NEAR(x, 0, 1e-5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KilledFromInsideAChildCallbackStopsAtOnce) {
    std::vector<std::string> calls;
    Sequence s = Sequence::Create();
    s.Append(Tween::Value(nullptr, 0.0f, 1.0f, 0.25f, [](float) {}).OnComplete([&] {
         calls.push_back("first");
         // The callback at the same point of the timeline is due next, but must not run once the
         // sequence is killed from here.
         s.Kill();
     }))
        .AppendCallback([&] { calls.push_back("after"); });
    s.OnKill([&] { calls.push_back("kill"); });
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "kill"}));
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(SequenceTest, ChildWithADeadTargetIsDroppedAndTheRestGoesOn) {
    SceneObject* gone = SceneObject::Create("gone");
    SceneObject* stays = SceneObject::Create("stays");
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(Tween::Move(gone->transform(), {1, 0, 0}, 0.5f))
        .Join(Tween::Move(stays->transform(), {1, 0, 0}, 0.5f))
        .OnComplete([&] { done = true; });
    Frames(1);
    // The first child loses its target after one frame; the other must still arrive and the
    // sequence must still complete.
    Destroy(gone);
    Frames(4);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(stays->transform().position().x, 1);
}

TEST_F(SequenceTest, RefusesNestedControlAndLateItems) {
    LogCapture log;
    Tween child = Tween::Value(nullptr, 0.0f, 1.0f, 1, [](float) {});
    Sequence s = Sequence::Create();
    s.Append(child);
    child.Kill();
    EXPECT_TRUE(log.Contains("inside a sequence"));
    EXPECT_TRUE(child.IsActive());
    s.Append(child);
    EXPECT_TRUE(log.Contains("fresh tween"));
    Frames(1);
    s.Append(Tween::Value(nullptr, 0.0f, 1.0f, 1, [](float) {}));
    EXPECT_TRUE(log.Contains("already started"));
    // Still 1 second: neither the second append of the same child nor the append after the start
    // has added to the timeline.
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    s.Kill();
    // The child could not be killed by its own handle, but it ends together with the sequence that
    // owns it.
    EXPECT_FALSE(child.IsActive());
}
