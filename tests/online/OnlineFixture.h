/*
 * Resets the world, the clock, the platform bridge and the ad tokens around a test, and gives it
 * two tools: Frame runs one engine frame, which also delivers queued bridge messages, and Sent
 * turns the recorded calls into text.
 */
#pragma once
// A clean world and a clean recording bridge for every test of the platform bridges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "online/AdjustTokens.h"
#include "online/PlatformBridge.h"

namespace game::test {

class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Time::Reset();
        PlatformBridge::Get().Reset();
        AdjustTokens::Reset();
    }
    void TearDown() override {
        // These are process-wide singletons, so whatever a test leaves in them would otherwise
        // reach the next one.
        PlatformBridge::Get().Reset();
        AdjustTokens::Reset();
        engine::World::Get().Reset();
    }
    static void Frame() { engine::FrameDriver::Get().Frame(1.0f / 60); }

    // Every recorded call as "Class.Method(arg, arg)"; texts quoted, floats with one decimal.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const PlatformCall& c : PlatformBridge::Get().Calls()) {
            std::string s = c.className + "." + c.method + "(";
            for (size_t i = 0; i < c.args.size(); ++i) {
                if (i) s += ", ";
                // An argument holds one of three types, so just one of these branches adds text.
                if (auto* t = std::get_if<std::string>(&c.args[i])) s += "'" + *t + "'";
                if (auto* n = std::get_if<int>(&c.args[i])) s += std::to_string(*n);
                // The digits are cut, not rounded: 1.99 prints as 1.990000 and is kept as 1.9.
                if (auto* f = std::get_if<float>(&c.args[i])) s += std::to_string(*f).substr(0, std::to_string(*f).find('.') + 2);
            }
            out.push_back(s + ")");
        }
        return out;
    }
};

}  // namespace game::test
