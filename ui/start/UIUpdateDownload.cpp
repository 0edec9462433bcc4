/*
 * Keeps the address it was given until the button is pressed, and passes it to SdkManager only if
 * IsHttps accepts it.
 */
#include "ui/start/UIUpdateDownload.h"

#include <algorithm>
#include <cctype>

#include "engine/object/World.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "online/SdkManager.h"

namespace game {

bool UIUpdateDownload::IsHttps(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    // The bare scheme is refused, which also guarantees that the character after it exists for the
    // last check.
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    // A host must follow, and no byte that could end the address or start another command.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up could be negative and would be refused as control
        // characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\\';
    }) && url[kScheme.size()] != '/';
}

void UIUpdateDownload::OnClickToDownload() {
    if (!IsHttps(m_url)) {
        engine::LogWarning("update notice: the download address is not a plain https address; it is not opened");
        return;
    }
    SdkManager::GetIns().Rate(m_url);
}

void UIUpdateDownload::CloseUI() { engine::Destroy(&gameObject()); }

}  // namespace game
