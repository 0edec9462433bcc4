#pragma once
// The platform helper bridge (class org.OstrelSdkHelper): opening a rating or download address,
// copying a text to the clipboard, asking whether rating is possible. A component on its own
// object "SdkManager", kept across scene loads.
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace game {

class SdkManager : public engine::Component {
public:
    static inline const std::string ClassName = "org.OstrelSdkHelper";

    static SdkManager& GetIns();

    // Opens an address; only an empty text or an http(s) address is passed on (another is
    // dropped with a log line), since the address may come from the network.
    void Rate(const std::string& url);
    void ClipBoard(const std::string& str);
    bool CanRate();
    void SdkAutoLogin();
    void SdkLogin();
    void SdkExit();
    void PrivacyPolicy();
    void TeamOfUse();

    // Empty, or "http://" / "https://" (any case) followed by a host, without spaces or control bytes.
    static bool IsPassableAddress(std::string_view url);
};

}  // namespace game
