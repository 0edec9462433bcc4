/*
 * Checks the headless run loop, how it counts frames, keeps time and ends, and the per-frame key
 * state of the keyboard. The loop calls back once per frame, and the tests watch it from there.
 * Time, platform and keyboard keep static state, so the fixture clears them both before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Keyboard.h"
#include "engine/window/Runner.h"

using namespace engine;

namespace {
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        World::Get().Reset();
        Time::Reset();
        Platform::Reset();
        Keyboard::Reset();
    }
};
}  // namespace

TEST_F(RunnerTest, HeadlessRunsFixedFramesWithTheNullRendererThenStops) {
    std::vector<int> seen;
    // Gathered with a logical and, so one frame outside lockstep keeps it false to the end.
    bool lockstep = true;
    RunOptions o;
    o.frames = 5;
    o.fixedFrameSeconds = 0.05f;
    o.onFrame = [&](int frame) {
        seen.push_back(frame);
        lockstep = lockstep && Time::lockstep();
    };
    EXPECT_FALSE(Time::lockstep());
    EXPECT_EQ(RunHeadless(o), 0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(lockstep) << "every headless frame runs in lockstep time";
    EXPECT_FALSE(Time::lockstep()) << "and only while the run lasts";
    EXPECT_EQ(Time::frameCount(), 5);
    // Time advances by the fixed step, not the real clock: 5 frames of 0.05 seconds.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.25, 1e-6);
    EXPECT_EQ(RenderSystem::Get().renderer(), nullptr);  // stopped on the way out
}

TEST_F(RunnerTest, QuitRequestEndsTheRunAfterThatFrame) {
    int frames = 0;
    RunOptions o;  // frames 0: until quit
    o.onFrame = [&](int frame) {
        ++frames;
        // Frames count from 0, so a request in frame 2 gives three calls. That frame is still
        // finished and counted.
        if (frame == 2) Platform::RequestQuit();
    };
    EXPECT_EQ(RunHeadless(o), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(RunnerTest, KeyboardReportsHeldKeysAndThisFramesChanges) {
    Keyboard::SetKey(Key::W, true);
    EXPECT_TRUE(Keyboard::GetKey(Key::W));
    EXPECT_TRUE(Keyboard::GetKeyDown(Key::W));
    Keyboard::SetKey(Key::W, true);  // a repeat changes nothing
    // Ends the reach of the down and up changes, while held keys stay held.
    Keyboard::BeginFrame();
    EXPECT_TRUE(Keyboard::GetKey(Key::W));
    EXPECT_FALSE(Keyboard::GetKeyDown(Key::W));
    Keyboard::SetKey(Key::W, false);
    EXPECT_FALSE(Keyboard::GetKey(Key::W));
    EXPECT_TRUE(Keyboard::GetKeyUp(Key::W));

    Keyboard::BeginFrame();
    Keyboard::SetKey(Key::Space, true);  // a tap inside one frame
    Keyboard::SetKey(Key::Space, false);
    // Both changes are remembered until the next BeginFrame, so a short tap isn't lost though the
    // key is already up.
    EXPECT_TRUE(Keyboard::GetKeyDown(Key::Space));
    EXPECT_TRUE(Keyboard::GetKeyUp(Key::Space));
    EXPECT_FALSE(Keyboard::GetKey(Key::Space));
    EXPECT_FALSE(Keyboard::GetKey(Key::Count));  // not a key: always up
}
