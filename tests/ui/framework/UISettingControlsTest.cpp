/*
 * Checks that flipping the music or sound switch changes the mixer at once, swaps the open and
 * close objects and is still there after the account data is reloaded. A flip goes from
 * UISettingControls into AcountData; the sound service learns of it through the DeviceSettings
 * provider set here, and Db reads the resulting mixer volume.
 */
#include "core/DeviceSettings.h"
#include "core/GameSound.h"
#include "core/RegisterCoreComponents.h"
#include "engine/assets/AssetBundles.h"
#include "engine/audio/AudioSystem.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UISettingControls.h"

namespace game::test {
namespace {

// The sound service from the game's own bundle, hearing the switches of the account file.
class UISettingControlsTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        engine::AudioSystem::Get().Reset();
        engine::AssetBundles::Reset();
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        RegisterCoreComponents();
        // The provider looks up the account data on each call, so it follows every flip and also
        // works after Forget has dropped the loaded copy.
        DeviceSettings::SetProvider([] {
            const rec::AcountData& d = AcountData::GetIns().Data();
            return DeviceSettings{d.musicstate(), d.soundstate(), d.shakestate()};
        });
    }
    void TearDown() override {
        // Taken away before the base fixture is torn down, so nothing asks for account data during
        // that.
        DeviceSettings::SetProvider(nullptr);
        UiFixture::TearDown();
        engine::AudioSystem::Get().Reset();
    }
    static float Db(const char* name) {
        float db = 0;
        engine::AudioSystem::Get().mixer().GetFloat(name, db);
        return db;
    }
};

TEST_F(UISettingControlsTest, MusicAndSoundSwitchesMuteAtOnceRestoreTheirVolumeAndAreSaved) {
    GameSound& sound = GameSound::GetIns();
    Frame();
    ASSERT_FALSE(sound.IsSilent());
    struct Case {
        UISettingControls::Switch which;
        const char* parameter;
        float on;
    } cases[] = {{UISettingControls::Switch::Music, "MusicVolume", sound.musicVolume},
                 {UISettingControls::Switch::Sound, "SoundVolume", sound.uiSoundVolume}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        engine::SceneObject* open = engine::SceneObject::Create("open");
        engine::SceneObject* close = engine::SceneObject::Create("close");
        UISettingControls::Show(open, close, 0);
        // State 0 means on and 1 means off: the first flip returns 1, shows the close object and
        // mutes to -80 dB.
        EXPECT_EQ(UISettingControls::Flip(c.which, open, close), 1);
        EXPECT_FALSE(open->activeSelf());
        EXPECT_TRUE(close->activeSelf());
        EXPECT_EQ(Db(c.parameter), -80);
        // Drops the copy in memory, so the state checked next can only come from what the flip
        // saved.
        AcountData::Forget();
        EXPECT_EQ(UISettingControls::State(c.which), 1);  // read back from the file
        EXPECT_EQ(UISettingControls::Flip(c.which, open, close), 0);
        EXPECT_TRUE(open->activeSelf());
        EXPECT_EQ(Db(c.parameter), c.on);
    }
}

}  // namespace
}  // namespace game::test
