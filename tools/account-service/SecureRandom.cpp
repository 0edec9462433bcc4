#include "tools/account-service/SecureRandom.h"

#include <openssl/rand.h>

#include "engine/log/Log.h"

namespace game::account {

std::optional<std::string> SecureRandom::Bytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        engine::LogError("account-service: the random source failed");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> SecureRandom::Text(std::size_t length, std::string_view alphabet) {
    if (alphabet.empty() || alphabet.size() > 256) return std::nullopt;
    // Bytes at or above the largest multiple of the alphabet size are thrown away, so every
    // character is equally likely.
    const unsigned limit = 256 - 256 % alphabet.size();
    std::string text;
    text.reserve(length);
    while (text.size() < length) {
        auto bytes = Bytes(length - text.size() + 8);
        if (!bytes) return std::nullopt;
        for (unsigned char b : *bytes) {
            if (b >= limit || text.size() == length) continue;
            text.push_back(alphabet[b % alphabet.size()]);
        }
    }
    return text;
}

}  // namespace game::account
