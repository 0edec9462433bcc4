/*
 * Passes helper requests to static methods of the platform class through PlatformBridge, after
 * checking addresses in Rate. The component is created by the first GetIns call and remembered in
 * g_ins; when that reference yields null, the next call builds a new object.
 */
#include "online/SdkManager.h"

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "online/PlatformBridge.h"

namespace game {
namespace {

engine::Ref<SdkManager> g_ins;

// Only s is folded to lower case, and only for ASCII letters, so prefix must be given in lower
// case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

SdkManager& SdkManager::GetIns() {
    if (SdkManager* s = g_ins.Get()) return *s;
    engine::SceneObject* obj = engine::SceneObject::Create("SdkManager");
    engine::DontDestroyOnLoad(*obj);
    SdkManager* s = obj->AddComponent<SdkManager>();
    g_ins = s;
    return *s;
}

bool SdkManager::IsPassableAddress(std::string_view url) {
    if (url.empty()) return true;
    for (char ch : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the control-byte
        // test; the cast keeps them passable.
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    size_t scheme = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    return scheme > 0 && url.size() > scheme && url[scheme] != '/';
}

void SdkManager::Rate(const std::string& url) {
    if (!IsPassableAddress(url)) {
        engine::LogWarning("SdkManager: refused to open an address that is not http(s)");
        return;
    }
    PlatformBridge::Get().CallStatic(ClassName, "Rate", {url});
}

void SdkManager::ClipBoard(const std::string& str) { PlatformBridge::Get().CallStatic(ClassName, "ClipBoard", {str}); }

bool SdkManager::CanRate() { return PlatformBridge::Get().CallStaticBool(ClassName, "CanRate"); }

void SdkManager::SdkAutoLogin() { PlatformBridge::Get().CallStatic(ClassName, "AutoLogin"); }

void SdkManager::SdkLogin() { PlatformBridge::Get().CallStatic(ClassName, "Login"); }

void SdkManager::SdkExit() { PlatformBridge::Get().CallStatic(ClassName, "Exit"); }

void SdkManager::PrivacyPolicy() { engine::Log("PrivacyPolicy"); }

void SdkManager::TeamOfUse() { engine::Log("TeamOfUse"); }

}  // namespace game
