#pragma once
// What the game asks of the device: application version and platform, the system language, the
// screen and its safe area, quality and frame-rate settings, and a quit request. Plain values kept
// for the main thread; on the desktop nothing here talks to a real device except the language,
// which is read from the environment.
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional };

// A rectangle in screen pixels; x, y is its lower-left corner.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Platform {
public:
    // --- Application ---
    static const std::string& Version();  // "1.0.0" until set
    static void SetVersion(std::string version);
    static std::string_view PlatformName() { return "desktop"; }

    // --- Language ---
    // The override when one is set, else the environment's (LANGUAGE, then LC_ALL, then LANG).
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static void ClearLanguage();  // back to the environment's
    // "zh_TW.UTF-8" and "zh_HK" are traditional Chinese, any other "zh" simplified, everything
    // else (empty, "C", other languages) English. Case and '-' versus '_' do not matter.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // --- Screen ---
    static int ScreenWidth() { return s_screenWidth; }    // pixels, 750 until set
    static int ScreenHeight() { return s_screenHeight; }  // pixels, 1334 until set
    // Sizes below 1 pixel are taken as 1.
    static void SetScreenSize(int width, int height);
    // The whole screen unless a safe area was set.
    static PixelRect SafeArea();
    static void SetSafeArea(PixelRect area);
    static void ClearSafeArea();

    // --- Settings ---
    static int QualityLevel() { return s_qualityLevel; }  // 0 (lowest) to 3; 2 until set
    static void SetQualityLevel(int level) { s_qualityLevel = level; }
    static int TargetFrameRate() { return s_targetFrameRate; }  // -1: the platform's default
    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; }

    // --- Quit ---
    // The main loop ends after the frame in which quitting was asked for.
    static void RequestQuit() { s_quitRequested = true; }
    static bool QuitRequested() { return s_quitRequested; }

    // Every value back to its start-up default (tests).
    static void Reset();

private:
    static inline int s_screenWidth = 750;
    static inline int s_screenHeight = 1334;
    static inline bool s_hasSafeArea = false;
    static inline PixelRect s_safeArea;
    static inline int s_qualityLevel = 2;
    static inline int s_targetFrameRate = -1;
    static inline bool s_quitRequested = false;
    static inline bool s_hasLanguage = false;
    static inline SystemLanguage s_language = SystemLanguage::English;
};

}  // namespace engine
