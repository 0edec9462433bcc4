/*
 * Keeps the application's version, screen, quality and language settings as static values and
 * works out the language when none is set. Language prefers the override, else it passes the
 * environment's locale to LanguageFromLocale. The override and the safe area each pair a value
 * with a flag, and clearing one drops only the flag.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

const std::string kDefaultVersion = "1.0.0";

std::string& version() {
    static std::string v = kDefaultVersion;
    return v;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

// The first non-empty value of the variables that name the message language, in the order
// gettext reads them. LANGUAGE may list several languages; its first one counts.
std::string EnvironmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over like a missing one.
        if (!value || !*value) continue;
        std::string_view v(value);
        // "zh_TW:en" gives "zh_TW"; without a colon find returns npos and the whole value is kept.
        return std::string(v.substr(0, v.find(':')));
    }
    return {};
}

}  // namespace

const std::string& Platform::Version() { return version(); }
void Platform::SetVersion(std::string v) { version() = std::move(v); }

SystemLanguage Platform::LanguageFromLocale(std::string_view locale) {
    // "zh-TW.UTF-8" loses its encoding, becomes "zh_tw", then splits into "zh" and "tw". lang and
    // region are views into l, so l must outlive them.
    std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::string_view lang = l;
    std::string_view region;
    if (size_t cut = lang.find('_'); cut != std::string_view::npos) {
        region = lang.substr(cut + 1);
        lang = lang.substr(0, cut);
    }
    if (lang != "zh") return SystemLanguage::English;
    // A bare "zh" leaves region empty and so counts as simplified.
    return region == "tw" || region == "hk" ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

SystemLanguage Platform::Language() { return s_hasLanguage ? s_language : LanguageFromLocale(EnvironmentLocale()); }

void Platform::SetLanguage(SystemLanguage language) {
    s_language = language;
    s_hasLanguage = true;
}

void Platform::ClearLanguage() { s_hasLanguage = false; }

void Platform::SetScreenSize(int width, int height) {
    s_screenWidth = std::max(width, 1);
    s_screenHeight = std::max(height, 1);
}

PixelRect Platform::SafeArea() {
    if (s_hasSafeArea) return s_safeArea;
    // Built on each call, so it follows a later SetScreenSize.
    return {0, 0, static_cast<float>(s_screenWidth), static_cast<float>(s_screenHeight)};
}

void Platform::SetSafeArea(PixelRect area) {
    s_safeArea = area;
    s_hasSafeArea = true;
}

void Platform::ClearSafeArea() { s_hasSafeArea = false; }

void Platform::Reset() {
    version() = kDefaultVersion;
    s_screenWidth = 750;
    s_screenHeight = 1334;
    s_hasSafeArea = false;
    s_qualityLevel = 2;
    s_targetFrameRate = -1;
    s_quitRequested = false;
    // s_language and s_safeArea keep their old values, which are not read while their flags are
    // false.
    s_hasLanguage = false;
}

}  // namespace engine
