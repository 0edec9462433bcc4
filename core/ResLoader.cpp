/*
 * Maps pack names onto two bundles and reads records and pictures from them by name plus
 * extension. Reads made here go through LoadBytes, which counts them, and the typed loaders decode
 * the bytes it returns. A missing asset comes back as null or an empty optional.
 */
#include "core/ResLoader.h"

#include <unordered_map>

#include "PrefabData.pb.h"
#include "engine/assets/AssetBundles.h"
#include "engine/ui/UIResources.h"

namespace game {
namespace {
long g_reads = 0;

// Only ConfigPack selects the config bundle; any other name, even an unknown one, falls to the
// resource bundle.
std::string BundleOf(const std::string& pack) {
    return pack == ResLoader::ConfigPack ? engine::AssetBundles::kConfigBundle : engine::AssetBundles::kResBundle;
}

std::optional<std::string> PictureBytes(const std::string& resname) {
    return ResLoader::LoadBytes(ResLoader::IconPack, resname + ".png");
}

std::shared_ptr<const engine::Image> LoadPicture(const std::string& resname) {
    std::optional<std::string> bytes = PictureBytes(resname);
    if (!bytes) return nullptr;
    return engine::Image::DecodePng(*bytes, resname + ".png");
}
}  // namespace

long ResLoader::ReadCount() { return g_reads; }

std::string ResLoader::BundlePath(const std::string& pack) { return engine::AssetBundles::BundlePath(BundleOf(pack)); }

std::optional<std::string> ResLoader::LoadBytes(const std::string& pack, const std::string& resname) {
    // Counted before the read, so failed lookups are included.
    ++g_reads;
    return engine::AssetBundles::Read(BundleOf(pack), resname);
}

std::shared_ptr<const rec::PrefabData> ResLoader::GetObject(const std::string& pack, const std::string&,
                                                            const std::string& resname) {
    // Prefabs asked for under ConfigPack are looked up under ActorPack instead. The unnamed second
    // argument has no effect.
    std::optional<std::string> bytes = LoadBytes(pack == ConfigPack ? ActorPack : pack, resname + ".prefab");
    if (!bytes) return nullptr;
    return std::shared_ptr<const rec::PrefabData>(engine::DecodeRecord<rec::PrefabData>(*bytes, resname + ".prefab"));
}

// Only resname matters, and each call reads and decodes the picture afresh; GetSharedTexture2D
// reuses the decoded one.
std::shared_ptr<const engine::Image> ResLoader::GetTexture2D(const std::string&, const std::string&, const std::string& resname) {
    return LoadPicture(resname);
}

std::shared_ptr<const engine::Image> ResLoader::GetSharedTexture2D(const std::string& resname) {
    struct Kept {
        std::string bytes;
        std::shared_ptr<const engine::Image> picture;
    };
    // These entries are never removed, so a picture stays in memory even after its last user lets
    // go.
    static std::unordered_map<std::string, Kept> kept;
    std::optional<std::string> bytes = PictureBytes(resname);
    if (!bytes) return nullptr;
    auto it = kept.find(resname);
    // The bytes are read on every call and compared, so changed content under the same name is
    // decoded again while unchanged content skips the decoding.
    if (it != kept.end() && it->second.bytes == *bytes) return it->second.picture;
    std::shared_ptr<const engine::Image> picture = engine::Image::DecodePng(*bytes, resname + ".png");
    // A failed decode is not stored, so an earlier entry survives and the next call tries again.
    if (picture) kept[resname] = {std::move(*bytes), picture};
    return picture;
}

std::shared_ptr<const engine::Image> ResLoader::GetSprite(const std::string&, const std::string& iconname) {
    if (iconname.empty()) return nullptr;
    if (auto picture = LoadPicture(iconname)) return picture;
    // Then through the canvas's sprite loader, so the program decides what a name without a picture
    // shows; without a loader a missing picture stays missing (null), as before.
    std::shared_ptr<const engine::Image> image = engine::UIResources::Sprite(iconname);
    // A placeholder counts as missing, so callers can test for null.
    return engine::UIResources::IsPlaceholder(image) ? nullptr : image;
}

void ResLoader::LoadAssetBD(const std::string& pack) { engine::AssetBundles::Get(BundleOf(pack)); }

}  // namespace game
