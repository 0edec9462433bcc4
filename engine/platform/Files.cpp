/*
 * Reads, replaces, removes and renames whole files, with failure shown in the return value. The
 * public calls first run WriteBehind::Finish, so they act on the disk after earlier queued writes
 * have landed; WriteAtomicNow leaves that out because the background writer itself uses it. A
 * write goes through a temporary file, an fsync, a rename and a folder sync, in that order.
 * RemoveStaleTemporaries later clears temporaries that a newer file has superseded.
 */
#include "engine/platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/AtomicWrite.h"
#include "engine/platform/WriteBehind.h"

namespace engine {
namespace {

// Atomic because a test sets it while WriteAtomicNow may read it on the background writer's
// thread.
std::atomic<bool> g_failBeforeRename = false;

// Reads errno, so call it straight after the failure, before another system call can overwrite the
// cause.
std::string Reason() { return std::strerror(errno); }

// The folder to sync after a rename: "save.dat" gives ".", "/save.dat" gives "/" and
// "data/save.dat" gives "data".
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the loop drops what was taken and goes on; a
        // signal interruption is simply retried.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a power cut. Best effort: the new content is in place already.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTempMark = ".tmp";
constexpr size_t kTempSuffix = 6;  // the letters mkstemp puts in place of XXXXXX

// The file a temporary of WriteFileAtomic belongs to, or empty when name is not one.
std::string TemporaryOwner(std::string_view name) {
    // The name must be longer than mark and suffix together, so the owner is never empty for a
    // match. "save.dat.tmpAb12Cd" has 18 characters, the mark starts at 8, and the owner is
    // "save.dat".
    if (name.size() <= kTempMark.size() + kTempSuffix) return {};
    size_t mark = name.size() - kTempSuffix - kTempMark.size();
    if (name.substr(mark, kTempMark.size()) != kTempMark) return {};
    for (char c : name.substr(name.size() - kTempSuffix))
        if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    return std::string(name.substr(0, mark));
}

bool RegularFileTime(const std::string& path, timespec& out) {
    struct stat st;
    // lstat does not follow links, so a symbolic link never counts as a regular file here.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out = st.st_mtim;
    return true;
}

bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

}  // namespace

int RemoveStaleTemporaries(const std::string& folder) {
    WriteBehind::Finish();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    // Names are collected first and unlinked after closedir, so the folder does not change while
    // it is being read.
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir)) {
        std::string owner = TemporaryOwner(entry->d_name);
        if (owner.empty()) continue;
        timespec tempTime{}, ownerTime{};
        if (!RegularFileTime(folder + "/" + entry->d_name, tempTime)) continue;
        if (!RegularFileTime(folder + "/" + owner, ownerTime)) continue;
        // Equal times do not count as older, so a temporary that ties with its file is kept.
        if (Before(tempTime, ownerTime)) stale.push_back(entry->d_name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : stale) {
        std::string path = folder + "/" + name;
        if (::unlink(path.c_str()) != 0) {
            LogError("could not remove the stale temporary " + path + ": " + Reason());
            continue;
        }
        LogWarning("removed " + path + ", a temporary left by an interrupted write and older than its file");
        ++removed;
    }
    return removed;
}

void SetFailBeforeRenameForTest(bool fail) {
    WriteBehind::Finish();  // the write it fails is the next one asked for, not one queued before
    g_failBeforeRename = fail;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    WriteBehind::Finish();
    return WriteAtomicNow(path, bytes);
}

bool WriteAtomicNow(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        LogError("write failed: empty file name");
        return false;
    }
    // mkstemp opens the temporary exclusively with owner-only permissions.
    std::string temp = path + ".tmpXXXXXX";
    // mkstemp writes the chosen letters into its argument, so it needs a writable, null-terminated
    // copy.
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        LogError("write failed: " + path + ": cannot create a temporary file: " + Reason());
        return false;
    }
    temp = name.data();
    std::string error;
    // The content must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete data. error keeps the first failure, and a non-empty error skips the
    // later steps.
    if (!WriteAll(fd, bytes))
        error = "write: " + Reason();
    else if (::fsync(fd) != 0)
        error = "fsync: " + Reason();
    // close runs whatever happened before, so the descriptor is not leaked, but its failure is
    // recorded only if nothing failed earlier.
    if (::close(fd) != 0 && error.empty()) error = "close: " + Reason();
    // exchange disarms the flag as it fires, so one write fails. A write that already failed does
    // not reach it and leaves it armed.
    if (error.empty() && g_failBeforeRename.exchange(false)) {
        error = "simulated failure before the rename";
    }
    // The temporary lies beside the target, so the rename stays within one folder and replaces the
    // old file in a single step.
    if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0) error = "rename: " + Reason();
    if (!error.empty()) {
        ::unlink(temp.c_str());
        LogError("write failed: " + path + ": " + error + "; the old file is kept");
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    WriteBehind::Finish();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (errno != ENOENT) LogError("read failed: " + path + ": " + Reason());
        return std::nullopt;
    }
    std::string out;
    char buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    // fread returns 0 both at the end and on an error; ferror tells them apart, and a partly read
    // file is not returned.
    bool failed = std::ferror(f) != 0;
    if (failed) LogError("read failed: " + path + ": " + Reason());
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

bool FileExists(const std::string& path) {
    WriteBehind::Finish();
    struct stat st;
    // stat follows links, unlike RegularFileTime, so a link to a regular file counts.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RemoveFile(const std::string& path) {
    WriteBehind::Finish();
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LogError("remove failed: " + path + ": " + Reason());
    return false;
}

bool MoveAside(const std::string& path) {
    WriteBehind::Finish();
    std::string bad = path + ".bad";
    if (std::rename(path.c_str(), bad.c_str()) != 0) {
        LogError("could not move " + path + " aside to " + bad + ": " + Reason());
        return false;
    }
    LogWarning("moved unreadable file " + path + " aside to " + bad);
    return true;
}

}  // namespace engine
