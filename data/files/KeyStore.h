#pragma once
// The per-install secret key that protects the stored password: 32 random bytes in the key file
// "/AcountKey" of the storage folder, readable and writable by its owner only. It stands in for
// the platform's secure key store on the desktop. The key is never logged and never written
// anywhere else.
#include <optional>
#include <string>

namespace game {

class KeyStore {
public:
    static constexpr size_t kKeySize = 32;
    static inline const std::string kKeyFile = "/AcountKey";

    // The key of the current storage folder, made and written on first use. Nothing when no key
    // could be read or made (logged); callers then keep nothing secret on disk.
    static std::optional<std::string> GetKey();
    // Forgets the cached key (tests that switch the storage folder).
    static void Forget();
};

}  // namespace game
