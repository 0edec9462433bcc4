/*
 * Checks how the platform settings get their values: language from a locale string or the
 * environment, the rest from defaults until a setter replaces them. The settings are static and
 * shared by the whole process, so the fixture resets them around each test, and environment
 * changes go through EnvScope, which undoes them when the test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "EnvScope.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Reset(); }
    void TearDown() override { Platform::Reset(); }
};

}  // namespace

TEST_F(PlatformTest, LocaleMapsToLanguage) {
    using L = SystemLanguage;
    // Case is ignored, and anything after the region, such as an encoding, does not matter. TW and
    // HK give traditional, zh with another region or none gives simplified, and the remaining
    // locales fall back to English, even de_DE. The language must be exactly zh, so zhx_TW is not
    // Chinese.
    const std::pair<const char*, L> cases[] = {
        {"zh_CN.UTF-8", L::ChineseSimplified}, {"zh", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},       {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},      {"ZH-tw", L::ChineseTraditional},
        {"zh_TW@euro", L::ChineseTraditional}, {"en_US.UTF-8", L::English},
        {"de_DE", L::English},                 {"C", L::English},
        {"POSIX", L::English},                 {"", L::English},
        {"zhx_TW", L::English},
    };
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(Platform::LanguageFromLocale(locale), expected);
    }
}

TEST_F(PlatformTest, LanguageComesFromTheEnvironmentUnlessSet) {
    EnvScope env;
    // Cleared first because these two win over LANG, and the machine running the test may have
    // them set.
    env.Set("LANGUAGE", nullptr);
    env.Set("LC_ALL", nullptr);
    env.Set("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(Platform::Language(), SystemLanguage::ChineseTraditional);
    env.Set("LC_ALL", "en_GB.UTF-8");  // LC_ALL wins over LANG
    // The changed variable shows up without a reset, so the environment is read again on each call
    // and not remembered.
    EXPECT_EQ(Platform::Language(), SystemLanguage::English);
    env.Set("LANGUAGE", "zh_CN:en");  // the first of LANGUAGE's list wins over both
    EXPECT_EQ(Platform::Language(), SystemLanguage::ChineseSimplified);
    Platform::SetLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Platform::Language(), SystemLanguage::ChineseTraditional);
    Platform::ClearLanguage();
    // Clearing drops only the set value; LANGUAGE still begins with zh_CN, so the answer is
    // simplified again.
    EXPECT_EQ(Platform::Language(), SystemLanguage::ChineseSimplified);
}

TEST_F(PlatformTest, DefaultsAndSetters) {
    EXPECT_EQ(Platform::Version(), "1.0.0");
    EXPECT_EQ(Platform::PlatformName(), "desktop");
    EXPECT_EQ(Platform::ScreenWidth(), 750);
    EXPECT_EQ(Platform::ScreenHeight(), 1334);
    EXPECT_EQ(Platform::SafeArea(), (PixelRect{0, 0, 750, 1334}));
    EXPECT_FALSE(Platform::QuitRequested());

    Platform::SetVersion("1.2.10");
    Platform::SetScreenSize(1080, 1920);
    EXPECT_EQ(Platform::Version(), "1.2.10");
    EXPECT_EQ(Platform::SafeArea(), (PixelRect{0, 0, 1080, 1920}));  // follows the screen
    Platform::SetSafeArea({0, 60, 1080, 1800});
    Platform::SetScreenSize(1080, 2000);
    EXPECT_EQ(Platform::SafeArea(), (PixelRect{0, 60, 1080, 1800}));  // a set area stays
    // Sizes below 1 are raised to 1, so 0 and -5 both become 1.
    Platform::SetScreenSize(0, -5);
    EXPECT_EQ(Platform::ScreenWidth(), 1);
    EXPECT_EQ(Platform::ScreenHeight(), 1);

    Platform::SetQualityLevel(0);
    Platform::SetTargetFrameRate(60);
    Platform::RequestQuit();
    EXPECT_EQ(Platform::QualityLevel(), 0);
    EXPECT_EQ(Platform::TargetFrameRate(), 60);
    EXPECT_TRUE(Platform::QuitRequested());
    Platform::Reset();
    EXPECT_FALSE(Platform::QuitRequested());
    EXPECT_EQ(Platform::Version(), "1.0.0");
}
