/*
 * Seals the password with AES-256-GCM under the KeyStore key and opens it again. A protected value
 * is kPrefix followed by the Base64 of nonce, ciphertext and tag. Protect builds these in one
 * buffer and Open cuts it at the same offsets, so the layout, both sizes and kContext must stay as
 * they are for stored values to open. Both fetch their own copy of the key and wipe it after use,
 * and both answer nothing on failure.
 */
#include "data/files/PasswordCipher.h"

#include <memory>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "data/files/KeyStore.h"

namespace game {
namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// Binds a protected value to its use, so it cannot be moved into another field.
constexpr std::string_view kContext = "AcountData.psword";

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx NewCtx() { return CipherCtx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

const unsigned char* U(const char* p) { return reinterpret_cast<const unsigned char*>(p); }
unsigned char* U(char* p) { return reinterpret_cast<unsigned char*>(p); }

std::string Base64(const std::string& bytes) {
    // Four characters per started group of three bytes, plus the NUL that EVP_EncodeBlock writes:
    // 40 bytes need 14 x 4 + 1 = 57, cut to 56 below.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(U(out.data()), U(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Unbase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(U(out.data()), U(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as bytes; take them off again.
    size_t pad = text.back() == '=' ? (text[text.size() - 2] == '=' ? 2 : 1) : 0;
    // Those 56 characters decode to 42 bytes, and their two padding signs bring the size back to
    // 40.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace

bool PasswordCipher::IsProtected(std::string_view stored) { return stored.substr(0, kPrefix.size()) == kPrefix; }

std::optional<std::string> PasswordCipher::Protect(std::string_view plain) {
    std::optional<std::string> key = KeyStore::GetKey();
    if (!key) return std::nullopt;
    std::string blob(kNonceSize + plain.size() + kTagSize, '\0');
    // Each call needs a fresh nonce, as GCM loses its protection when a nonce repeats under one
    // key.
    if (RAND_bytes(U(blob.data()), kNonceSize) != 1) return std::nullopt;
    CipherCtx ctx = NewCtx();
    int len = 0, total = 0;
    // The order matters: the nonce length is set before the nonce is given. The update with a null
    // output feeds kContext as authenticated data, which is covered by the tag but not stored.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, U(key->data()), U(blob.data())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, U(kContext.data()), static_cast<int>(kContext.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), U(blob.data()) + kNonceSize, &len, U(plain.data()),
                                static_cast<int>(plain.size())) == 1;
    // GCM adds no padding, so total equals plain.size() and the tag follows the ciphertext
    // directly.
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), U(blob.data()) + kNonceSize + total, &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, U(blob.data()) + kNonceSize + plain.size()) == 1;
    OPENSSL_cleanse(key->data(), key->size());
    if (!ok) {
        OPENSSL_cleanse(blob.data(), blob.size());
        return std::nullopt;
    }
    return kPrefix + Base64(blob);
}

std::optional<std::string> PasswordCipher::Open(std::string_view stored) {
    if (!IsProtected(stored)) return std::nullopt;
    std::optional<std::string> blob = Unbase64(stored.substr(kPrefix.size()));
    // Exactly 28 bytes is an empty password; anything shorter would make the unsigned subtraction
    // below wrap around.
    if (!blob || blob->size() < size_t(kNonceSize + kTagSize)) return std::nullopt;
    std::optional<std::string> key = KeyStore::GetKey();
    if (!key) return std::nullopt;
    size_t textSize = blob->size() - kNonceSize - kTagSize;
    std::string plain(textSize, '\0');
    std::string tag = blob->substr(kNonceSize + textSize);
    CipherCtx ctx = NewCtx();
    int len = 0;
    // Decryption fills plain before anything is verified; only the final call compares the tag. A
    // wrong key, a changed byte or another context fails there, and the text is then wiped.
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, U(key->data()), U(blob->data())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, U(kContext.data()), static_cast<int>(kContext.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), U(plain.data()), &len, U(blob->data()) + kNonceSize,
                                static_cast<int>(textSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), U(plain.data()) + len, &len) == 1;
    OPENSSL_cleanse(key->data(), key->size());
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

}  // namespace game
