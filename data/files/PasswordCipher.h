#pragma once
// Protection of the stored password: AES-256-GCM under the per-install key of KeyStore. The
// protected form is the text "gcm1:" followed by base64 of nonce (12 bytes), cipher text and tag
// (16 bytes). Neither the password nor the key is ever logged.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PasswordCipher {
public:
    static inline const std::string kPrefix = "gcm1:";

    // Whether a stored value has the protected form (it may still fail to open).
    static bool IsProtected(std::string_view stored);
    // The protected form of plain; nothing when no key is available or encryption failed.
    static std::optional<std::string> Protect(std::string_view plain);
    // The password inside a protected value; nothing when it cannot be opened (other key,
    // damaged text).
    static std::optional<std::string> Open(std::string_view stored);
};

}  // namespace game
