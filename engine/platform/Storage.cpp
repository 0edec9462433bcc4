/*
 * Turns the file names the game uses into full paths inside one folder. PathOf checks the name,
 * joins it to Root and has the folder made. The root and its created flag live in one static State
 * without a lock, so SetRoot must not run while another thread asks for a path. An empty root
 * means the default, which Root works out on the next call and keeps.
 */
#include "engine/platform/Storage.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/WriteBehind.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "shooter";

struct State {
    std::string root;
    bool created = false;  // the folder was made (or found) since the root was set
};

State& state() {
    static State s;
    return s;
}

std::string DefaultRoot() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + kAppFolder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/" + kAppFolder;
    LogWarning(std::string("storage: neither XDG_DATA_HOME nor HOME is set; using ./") + kAppFolder);
    return kAppFolder;
}

// The size check leaves the path "/" as it is.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The name as it can be shown in a log line: control bytes escaped.
std::string Printable(std::string_view name) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Looks at whole parts between slashes: "a/../b" is refused but "a..b" passes. An empty name, "/"
// and "./" hold no file part, so they are refused before name.back() is evaluated.
bool Refused(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return true;
    bool hasFile = false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return true;
        if (!part.empty() && part != ".") hasFile = true;
        start = end + 1;
    }
    return !hasFile || name.back() == '/';
}

// A failure leaves created false, so the next PathOf tries again; the caller still gets its path.
void EnsureFolder() {
    State& s = state();
    if (s.created) return;
    std::error_code ec;
    std::filesystem::create_directories(s.root, ec);
    if (ec)
        LogError("storage: cannot create folder " + s.root + ": " + ec.message());
    else
        s.created = true;
}

}  // namespace

void Storage::SetRoot(std::string folder) {
    WriteBehind::Finish();  // queued writes belong to the old folder
    state().root = folder.empty() ? std::string() : WithoutTrailingSlash(std::move(folder));
    state().created = false;
}

const std::string& Storage::Root() {
    State& s = state();
    if (s.root.empty()) s.root = WithoutTrailingSlash(DefaultRoot());
    return s.root;
}

std::string Storage::PathOf(std::string_view name) {
    if (Refused(name)) {
        LogError("storage: refused file name \"" + Printable(name) + "\"");
        return {};
    }
    std::string path = Root();
    // With the root "/data", both "/a" and "a" give "/data/a".
    if (name.front() != '/') path += '/';
    path += name;
    EnsureFolder();
    return path;
}

}  // namespace engine
