/*
 * Looks sprites up by name through a cache, then the installed loader or the bundle, and ends with
 * the placeholder if neither gives a usable picture. The loader, cache and flag live in one shared
 * State.
 */
#include "engine/ui/UIResources.h"

#include <map>
#include <optional>
#include <string>

#include "engine/assets/AssetBundles.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
struct State {
    UIResources::SpriteLoader loader;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> cache;  // misses hold the placeholder
    bool picturesShown = true;
};

State& GetState() {
    static State state;
    return state;
}

std::shared_ptr<const Image> LoadFromBundle(std::string_view name) {
    std::optional<std::string> bytes = AssetBundles::Read(AssetBundles::kResBundle, name);
    if (!bytes) return nullptr;
    return Image::DecodePng(*bytes, name);
}
}  // namespace

void UIResources::SetSpriteLoader(SpriteLoader loader) {
    State& s = GetState();
    s.loader = std::move(loader);
    // Cached pictures came from the previous loader, so they must not outlive it here.
    s.cache.clear();
}

std::shared_ptr<const Image> UIResources::Sprite(std::string_view name) {
    State& s = GetState();
    auto it = s.cache.find(name);
    if (it != s.cache.end()) return it->second;
    std::shared_ptr<const Image> image = s.loader ? s.loader(name) : LoadFromBundle(name);
    if (!image || image->width <= 0 || image->height <= 0) {
        LogWarning("UI: sprite '" + std::string(name) + "' is missing; drawing a placeholder");
        image = Image::Placeholder();
    }
    // Misses are stored too, so a missing name is neither loaded nor logged again until the cache
    // is cleared.
    s.cache.emplace(std::string(name), image);
    return image;
}

bool UIResources::IsPlaceholder(const std::shared_ptr<const Image>& image) {
    // Compares pointers, not pixels.
    return image && image == Image::Placeholder();
}

void UIResources::SetPicturesShown(bool shown) { GetState().picturesShown = shown; }

bool UIResources::picturesShown() { return GetState().picturesShown; }

void UIResources::Reset() {
    SetSpriteLoader(nullptr);
    SetPicturesShown(true);
}

}  // namespace engine
