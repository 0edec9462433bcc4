#pragma once
// Packs several pictures into one atlas picture and tells where each one went, as pixel slots and
// as texture-coordinate rectangles. Pure layout is apart from composing, so callers that only need
// the rectangles (mesh builders, tests) never touch pixels. Results are values owned by the caller.
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Image.h"

namespace engine {

struct AtlasSize {
    int width = 0;
    int height = 0;
};

// Texture coordinates inside the atlas; (0, 0) is its bottom left, as for every mesh uv.
struct AtlasRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Pixels inside the atlas; y counts rows up from the bottom row, like the texture coordinates.
struct AtlasSlot {
    int x = 0, y = 0, width = 0, height = 0;
};

// One slot and one rectangle per input, in input order. An input that could not be placed (no
// size, or nothing fits) has an empty slot and rectangle. width/height 0 means nothing was packed.
struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<AtlasSlot> slots;
    std::vector<AtlasRect> rects;
};

struct PackedAtlas {
    std::shared_ptr<Image> image;  // null when nothing could be packed
    AtlasLayout layout;
};

class TextureAtlas {
public:
    struct Settings {
        int startSize = 256;  // the atlas starts square at this size and doubles as needed
        int padding = 0;      // pixels left free between neighbouring pictures
        int maxSize = 2048;   // neither side grows past this; pictures shrink instead
    };

    // Rows of pictures in input order, bottom row first. When they do not fit at the largest size
    // every slot is scaled down by the same power of two (logged), so the atlas stays bounded.
    static AtlasLayout Layout(std::span<const AtlasSize> sizes, Settings settings);
    static AtlasLayout Layout(std::span<const AtlasSize> sizes) { return Layout(sizes, Settings{}); }
    // Draws the pictures into their slots (nearest sampling when a slot was scaled down). Slots
    // without a picture stay transparent black. Null when the layout is empty.
    static std::shared_ptr<Image> Compose(std::span<const std::shared_ptr<const Image>> images,
                                          const AtlasLayout& layout);
    // Layout from the pictures' sizes, then Compose. A null or empty picture logs and gets an
    // empty rectangle.
    static PackedAtlas Pack(std::span<const std::shared_ptr<const Image>> images, Settings settings);
    static PackedAtlas Pack(std::span<const std::shared_ptr<const Image>> images) {
        return Pack(images, Settings{});
    }
};

}  // namespace engine
