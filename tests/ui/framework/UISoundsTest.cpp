#include <gtest/gtest.h>

#include "core/GameSound.h"
#include "core/SoundNames.h"
#include "engine/assets/AssetBundles.h"
#include "engine/audio/AudioClip.h"
#include "ui/framework/UISounds.h"

namespace game::test {
namespace {

class UISoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
    }
    void TearDown() override { engine::AssetBundles::Reset(); }
};

// Screens built again (the lobby after every run) get the clip loaded the first time, even once
// every screen that held it has gone; what else loads the same sound shares it too.
TEST_F(UISoundsTest, AScreenSoundStaysLoadedAndAMissingOneStaysNull) {
    const engine::AudioClip* first = UISounds::Get(SoundNames::LobbyMusic).get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), SoundNames::LobbyMusic);
    EXPECT_EQ(UISounds::Get(SoundNames::LobbyMusic).get(), first);
    EXPECT_EQ(GameSound::LoadClip(SoundNames::LobbyMusic).get(), first);
    EXPECT_NE(UISounds::Get(SoundNames::Coin).get(), first);

    EXPECT_EQ(UISounds::Get("no_such_sound"), nullptr);
    EXPECT_EQ(UISounds::Get("no_such_sound"), nullptr);
}

}  // namespace
}  // namespace game::test
