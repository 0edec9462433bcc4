#pragma once
// A clean world, clock and tween manager per test; frames of a fixed length.
#include <gtest/gtest.h>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/tween/TweenManager.h"

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        engine::TweenManager::Get().Clear();
        engine::World::Get().Reset();
        engine::Time::Reset();
    }
    static void Frames(int count, float seconds = 0.125f) {
        for (int i = 0; i < count; ++i) engine::FrameDriver::Get().Frame(seconds);
    }
};
