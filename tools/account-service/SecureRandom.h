#pragma once
// Random bytes and texts from the operating system's cryptographic source (through OpenSSL), for
// everything an attacker must not guess: salts, account names and passwords.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game::account {

class SecureRandom {
public:
    // `count` random bytes; nothing when the source fails.
    static std::optional<std::string> Bytes(std::size_t count);
    // `length` characters, each drawn uniformly from `alphabet` (1 to 256 characters); nothing
    // when the source fails or the alphabet is unusable.
    static std::optional<std::string> Text(std::size_t length, std::string_view alphabet);
};

}  // namespace game::account
