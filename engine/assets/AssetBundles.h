#pragma once
// The process-wide set of opened asset bundles. Bundles live as files in the streaming-assets
// folder ("res" holds every shared asset, "_config" the configuration tables). A bundle is opened
// the first time its path is needed and stays open for the life of the process; a failed open is
// remembered as well, so a missing bundle is looked for (and logged) only once.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/assets/DecodeRecord.h"

namespace engine {

class AssetBundles {
public:
    static inline const std::string kResBundle = "res";
    static inline const std::string kConfigBundle = "_config";

    // The folder that holds the bundle files; "StreamingAssets" (relative to the working folder)
    // until the program sets it. Already opened bundles stay cached under their full paths.
    static void SetStreamingAssetsPath(std::string folder);
    static const std::string& StreamingAssetsPath();
    // The streaming-assets folder + "/" + bundleName.
    static std::string BundlePath(std::string_view bundleName);

    // The bundle file bundleName in the streaming-assets folder; null when it cannot be opened.
    // A name that is empty or could leave the folder ("/", "\", "..") is refused with a log line.
    static std::shared_ptr<const Bundle> Get(std::string_view bundleName);
    // The bundle at a file path, through the same cache.
    static std::shared_ptr<const Bundle> GetByPath(const std::string& path);

    // An asset's bytes from a bundle of the streaming-assets folder; nothing when the bundle or
    // the asset is missing.
    static std::optional<std::string> Read(std::string_view bundleName, std::string_view assetName);
    // An asset decoded as the record T; null when it is missing or does not decode (logged).
    template <class T>
    static std::unique_ptr<T> LoadRecord(std::string_view bundleName, std::string_view assetName);

    // --- Tests ---
    // How many times a bundle file was opened (or tried) since the last Reset.
    static int OpenCount();
    // Closes every bundle, forgets failed opens, zeroes the counter and restores the default folder.
    static void Reset();
};

template <class T>
std::unique_ptr<T> AssetBundles::LoadRecord(std::string_view bundleName, std::string_view assetName) {
    std::optional<std::string> bytes = Read(bundleName, assetName);
    if (!bytes) return nullptr;
    return DecodeRecord<T>(*bytes, assetName);
}

}  // namespace engine
