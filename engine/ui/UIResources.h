#pragma once
// Pictures for canvas images by name. The default loader reads the asset of that name from the
// "res" bundle and decodes it as PNG; the program may install another. Every name is loaded once
// and kept; a name that cannot be loaded gives the checkered placeholder and one log line.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/Image.h"

namespace engine {

class UIResources {
public:
    using SpriteLoader = std::function<std::shared_ptr<const Image>(std::string_view name)>;

    // Replaces the loader (null restores the default) and forgets what was loaded.
    static void SetSpriteLoader(SpriteLoader loader);
    // The picture of that name; the placeholder when it is missing (logged once per name).
    static std::shared_ptr<const Image> Sprite(std::string_view name);
    static bool IsPlaceholder(const std::shared_ptr<const Image>& image);

    // Whether pictures are ever shown. A run that draws nothing (headless, no screenshot) says no,
    // and a loader that paints its pictures may then hand out plain ones of the same size.
    static void SetPicturesShown(bool shown);
    static bool picturesShown();

    // Default loader, nothing cached, pictures shown (tests).
    static void Reset();
};

}  // namespace engine
