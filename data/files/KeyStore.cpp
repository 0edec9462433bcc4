/*
 * Supplies the key that seals the stored password: from memory, from the key file or newly made.
 * GetKey answers from the cache while the storage path is unchanged; otherwise it reads the file,
 * and makes a new key only when the file is absent or has the wrong size. The cache is filled
 * last, once the key is known to be on disk. Callers get a copy, which they must wipe themselves.
 */
#include "data/files/KeyStore.h"

#include <sys/stat.h>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "data/files/RecordFile.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace game {
namespace {

struct Cache {
    std::string path;  // the key file the key came from
    std::string key;
};

Cache& cache() {
    static Cache c;
    return c;
}

void Wipe(std::string& s) {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

// Owner-only permissions; a key file others can read is narrowed, not trusted blindly.
void RestrictToOwner(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return;
    // 077 masks the group and other bits, so 0644 is narrowed to 0600, while 0600 or 0400 is left
    // alone.
    if ((st.st_mode & 077) == 0) return;
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0)
        engine::LogWarning("the password key file was readable by others; it is now owner-only");
    else
        engine::LogError("the password key file is readable by others and cannot be restricted");
}

std::optional<std::string> MakeKey(const std::string& path) {
    std::string key(KeyStore::kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1) {
        engine::LogError("no random source for the password key; the password is not stored");
        return std::nullopt;
    }
    // Without a written file the key is given up, since whatever it sealed could not be opened
    // after a restart.
    if (!engine::WriteFileAtomic(path, key)) {
        Wipe(key);
        engine::LogError("the password key could not be written; the password is not stored");
        return std::nullopt;
    }
    RestrictToOwner(path);
    return key;
}

}  // namespace

std::optional<std::string> KeyStore::GetKey() {
    std::string path = RecordFile::PathOf(kKeyFile);
    if (path.empty()) return std::nullopt;
    Cache& c = cache();
    // The size test also turns down the empty cache.
    if (c.path == path && c.key.size() == kKeySize) return c.key;
    Forget();

    std::optional<std::string> key;
    if (engine::FileExists(path)) {
        RestrictToOwner(path);
        key = engine::ReadFile(path);
        if (key && key->size() != kKeySize) {
            engine::LogError("the password key file is damaged; a new key is made and the stored password "
                             "must be typed again");
            Wipe(*key);
            key.reset();
            engine::MoveAside(path);
        } else if (!key) {
            // Replacing the file here could lose the only key that opens the stored password.
            return std::nullopt;  // unreadable: leave it for the owner to repair
        }
    }
    if (!key) key = MakeKey(path);
    if (!key) return std::nullopt;
    c.path = path;
    c.key = *key;
    Wipe(*key);
    return c.key;
}

void KeyStore::Forget() {
    Cache& c = cache();
    Wipe(c.key);
    c.path.clear();
}

}  // namespace game
