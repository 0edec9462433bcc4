#pragma once
// A fresh world, clock and game root for each test; frames are driven by hand.
#include <gtest/gtest.h>

#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"

namespace game::test {

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Time::Reset();
        GameEntity::ClearCaches();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Time::Reset();
    }
    static GameMain& Root() { return GameMain::GetIns(); }
    static void Frame(float seconds = 1.0f / 60) { engine::FrameDriver::Get().Frame(seconds); }
};

}  // namespace game::test
