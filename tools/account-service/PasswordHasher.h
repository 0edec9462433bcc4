#pragma once
// Salted slow hashes of account passwords (PBKDF2-HMAC-SHA256). Only the salt, the iteration
// count and the derived key are kept; a password is checked by deriving again and comparing in
// constant time.
#include <optional>
#include <string>
#include <string_view>

namespace game::account {

class PasswordHasher {
public:
    // A current recommendation for PBKDF2-HMAC-SHA256; each hash keeps its own count, so raising
    // it later leaves older accounts readable.
    static constexpr int kDefaultIterations = 600000;
    static constexpr std::size_t kSaltBytes = 16;
    static constexpr std::size_t kKeyBytes = 32;

    struct Hash {
        std::string salt;  // raw bytes
        std::string key;   // raw bytes
        int iterations = 0;
    };

    explicit PasswordHasher(int iterations = kDefaultIterations);

    // A fresh salt and the key derived from it; nothing when the random source or the
    // derivation fails.
    std::optional<Hash> Make(std::string_view password) const;
    // Whether `password` derives `stored.key`. A malformed hash never matches.
    static bool Matches(std::string_view password, const Hash& stored);

private:
    int m_iterations;
};

}  // namespace game::account
