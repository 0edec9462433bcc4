/*
 * Turns passwords into salted PBKDF2 keys and checks a password by deriving again with the stored
 * salt, iteration count and key length.
 */
#include "tools/account-service/PasswordHasher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/log/Log.h"
#include "tools/account-service/SecureRandom.h"

namespace game::account {
namespace {

std::optional<std::string> Derive(std::string_view password, std::string_view salt, int iterations,
                                  std::size_t keyBytes) {
    std::string key(keyBytes, '\0');
    // Tested before the call, so a count below 1 from a stored row ends as a logged failure.
    if (iterations < 1 ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        engine::LogError("account-service: password key derivation failed");
        return std::nullopt;
    }
    return key;
}

}  // namespace

PasswordHasher::PasswordHasher(int iterations) : m_iterations(iterations) {}

std::optional<PasswordHasher::Hash> PasswordHasher::Make(std::string_view password) const {
    auto salt = SecureRandom::Bytes(kSaltBytes);
    if (!salt) return std::nullopt;
    auto key = Derive(password, *salt, m_iterations, kKeyBytes);
    if (!key) return std::nullopt;
    // The count travels with the hash, so changing m_iterations leaves older hashes verifiable.
    return Hash{std::move(*salt), std::move(*key), m_iterations};
}

bool PasswordHasher::Matches(std::string_view password, const Hash& stored) {
    // An empty key must be refused: comparing zero bytes reports a match for whatever password is
    // given.
    if (stored.key.empty() || stored.salt.empty()) return false;
    auto key = Derive(password, stored.salt, stored.iterations, stored.key.size());
    // Both keys have the same length by construction, and the comparison's time does not reveal
    // where they differ.
    return key && CRYPTO_memcmp(key->data(), stored.key.data(), key->size()) == 0;
}

}  // namespace game::account
