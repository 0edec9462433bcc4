/*
 * Opens asset bundles by name under a settable folder and keeps each result by its path. Read
 * relies on Get, which checks the name and builds the path, and GetByPath opens the bundle on
 * first use. They share one static state.
 */
#include "engine/assets/AssetBundles.h"

#include <map>

#include "engine/log/Log.h"

namespace engine {
namespace {
const char* const kDefaultFolder = "StreamingAssets";

struct State {
    std::string folder = kDefaultFolder;
    // Path -> bundle; a null entry is a failed open.
    std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> bundles;
    int openCount = 0;
};

State& state() {
    static State s;
    return s;
}

// Separators and dot names are refused because the name is appended to the folder, and "../x"
// would lead out of it.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}
}  // namespace

// Bundles already opened stay stored under their old paths.
void AssetBundles::SetStreamingAssetsPath(std::string folder) { state().folder = std::move(folder); }

const std::string& AssetBundles::StreamingAssetsPath() { return state().folder; }

std::string AssetBundles::BundlePath(std::string_view bundleName) {
    return state().folder + "/" + std::string(bundleName);
}

std::shared_ptr<const Bundle> AssetBundles::Get(std::string_view bundleName) {
    if (!IsPlainName(bundleName)) {
        LogError("asset bundle name '" + std::string(bundleName) + "' refused: not a plain file name");
        return nullptr;
    }
    return GetByPath(BundlePath(bundleName));
}

std::shared_ptr<const Bundle> AssetBundles::GetByPath(const std::string& path) {
    State& s = state();
    auto it = s.bundles.find(path);
    if (it != s.bundles.end()) return it->second;
    // Counts attempts to open, failed ones included; a stored result adds nothing.
    ++s.openCount;
    std::shared_ptr<const Bundle> bundle = Bundle::Open(path);
    s.bundles.emplace(path, bundle);
    return bundle;
}

std::optional<std::string> AssetBundles::Read(std::string_view bundleName, std::string_view assetName) {
    std::shared_ptr<const Bundle> bundle = Get(bundleName);
    if (!bundle) return std::nullopt;
    return bundle->Read(assetName);
}

int AssetBundles::OpenCount() { return state().openCount; }

// Also restores the default folder and the zero count. Bundles that callers still hold live on
// through their shared pointers.
void AssetBundles::Reset() { state() = State{}; }

}  // namespace engine
