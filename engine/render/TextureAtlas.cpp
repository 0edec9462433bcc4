/*
 * Packs pictures into one image in two stages that can run apart. Layout turns sizes into slots
 * and rectangles: it tries shelf packing at growing atlas sizes, and if the largest size is still
 * too small it shrinks the pictures and starts again. Compose then copies pixels into those slots,
 * resampling where a slot is smaller than its picture. Pack runs both in that order. Slots,
 * rectangles and pictures are matched by index alone, so a picture without area keeps an empty
 * entry.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

bool HasArea(AtlasSize s) { return s.width > 0 && s.height > 0; }

// Shelf packing in input order: pictures go left to right along a row; a picture that does not
// fit the row's remaining width opens a new row above the tallest picture of the current one.
std::optional<std::vector<AtlasSlot>> PlaceOnShelves(const std::vector<AtlasSize>& sizes, int width,
                                                     int height, int padding) {
    std::vector<AtlasSlot> slots(sizes.size());
    int x = 0, rowY = 0, rowHeight = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        AtlasSize s = sizes[i];
        if (!HasArea(s)) continue;
        // Too wide for even an empty row, so the caller must widen the atlas or shrink the
        // pictures.
        if (s.width > width) return std::nullopt;
        if (x > 0 && x + s.width > width) {
            // The gap is added between rows only: a row of heights 10 and 30 at y 0 with padding 2
            // puts the next row at y 32.
            rowY += rowHeight + padding;
            x = 0;
            rowHeight = 0;
        }
        if (rowY + s.height > height) return std::nullopt;
        slots[i] = {x, rowY, s.width, s.height};
        x += s.width + padding;
        rowHeight = std::max(rowHeight, s.height);
    }
    return slots;
}

// Grows a side that some picture exceeds, else the smaller side (width on a tie), until the
// pictures fit or both sides are at max.
std::optional<AtlasLayout> FitGrowing(const std::vector<AtlasSize>& sizes, const TextureAtlas::Settings& s) {
    int widest = 0, tallest = 0;
    for (AtlasSize size : sizes) widest = std::max(widest, size.width), tallest = std::max(tallest, size.height);
    int width = s.startSize, height = s.startSize;
    while (true) {
        if (auto slots = PlaceOnShelves(sizes, width, height, s.padding)) {
            AtlasLayout layout;
            layout.width = width;
            layout.height = height;
            layout.slots = std::move(*slots);
            return layout;
        }
        if (width >= s.maxSize && height >= s.maxSize) return std::nullopt;
        // Four 256 x 256 pictures from a start of 256, without padding: the tie widens to 512 x
        // 256, which holds two, then the smaller height grows and 512 x 512 holds all four. A
        // single 300 x 100 picture exceeds the width and goes straight to 512 x 256.
        bool growWidth = width < s.maxSize && (widest > width || (tallest <= height && width <= height));
        if (!growWidth && height >= s.maxSize) growWidth = true;
        if (growWidth) width = std::min(width * 2, s.maxSize);
        else height = std::min(height * 2, s.maxSize);
    }
}

AtlasRect ToRect(const AtlasSlot& slot, int width, int height) {
    if (slot.width <= 0 || slot.height <= 0) return {};
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // A 128 x 64 slot at the origin of a 256 x 256 atlas gives (0, 0, 0.5, 0.25).
    return {slot.x / w, slot.y / h, (slot.x + slot.width) / w, (slot.y + slot.height) / h};
}

}  // namespace

AtlasLayout TextureAtlas::Layout(std::span<const AtlasSize> sizes, Settings settings) {
    // A start of 0 would stay 0 when doubled and FitGrowing would never end. The limit is raised
    // to the start size if it is lower.
    settings.startSize = std::max(1, settings.startSize);
    settings.maxSize = std::max(settings.startSize, settings.maxSize);
    settings.padding = std::max(0, settings.padding);

    std::vector<AtlasSize> wanted(sizes.begin(), sizes.end());
    int largest = 0;
    for (AtlasSize s : wanted) {
        if (HasArea(s)) largest = std::max({largest, s.width, s.height});
    }
    AtlasLayout empty;
    empty.slots.resize(wanted.size());
    empty.rects.resize(wanted.size());
    if (largest == 0) return empty;

    // Halve every picture until the set fits; a divisor past the largest side means even 1 x 1
    // pictures do not fit, which only an absurd count can cause.
    for (int divisor = 1; divisor <= largest; divisor *= 2) {
        // Scaling starts from the wanted sizes each time, so rounding does not add up over the
        // rounds. Padding is not scaled.
        std::vector<AtlasSize> scaled = wanted;
        for (AtlasSize& s : scaled) {
            if (!HasArea(s)) continue;
            // Rounds up, so a side never reaches 0 and loses its slot: 5 halved is 3, and 1 stays
            // 1.
            s.width = (s.width + divisor - 1) / divisor;
            s.height = (s.height + divisor - 1) / divisor;
        }
        if (auto layout = FitGrowing(scaled, settings)) {
            if (divisor > 1) {
                LogWarning("texture atlas: " + std::to_string(wanted.size()) + " pictures exceed " +
                           std::to_string(settings.maxSize) + " pixels; scaled down by " +
                           std::to_string(divisor));
            }
            // Rectangles are made only now, as they depend on the final atlas size.
            for (const AtlasSlot& slot : layout->slots) layout->rects.push_back(ToRect(slot, layout->width, layout->height));
            return *layout;
        }
    }
    LogError("texture atlas: " + std::to_string(wanted.size()) + " pictures do not fit in " +
             std::to_string(settings.maxSize) + " pixels at any scale");
    return empty;
}

std::shared_ptr<Image> TextureAtlas::Compose(std::span<const std::shared_ptr<const Image>> images,
                                             const AtlasLayout& layout) {
    if (layout.width <= 0 || layout.height <= 0) return nullptr;
    auto atlas = std::make_shared<Image>();
    atlas->width = layout.width;
    atlas->height = layout.height;
    atlas->name = "atlas";
    // Widened to size_t before multiplying, so the byte count is not computed in int. The zero
    // fill is what padding and skipped slots keep.
    atlas->rgba.assign(static_cast<size_t>(layout.width) * layout.height * 4, 0);
    size_t count = std::min(images.size(), layout.slots.size());
    for (size_t i = 0; i < count; ++i) {
        const Image* src = images[i].get();
        const AtlasSlot& slot = layout.slots[i];
        if (!src || src->width <= 0 || src->height <= 0 || slot.width <= 0 || slot.height <= 0) continue;
        // The copy below indexes by the stated size, so a shorter buffer would be read past its
        // end.
        if (src->rgba.size() < static_cast<size_t>(src->width) * src->height * 4) {
            LogWarning("texture atlas: picture '" + src->name + "' has fewer bytes than its size; left out");
            continue;
        }
        // Image rows are stored top first while slots count from the bottom row.
        int topRow = layout.height - slot.y - slot.height;
        // Slots are taken to lie inside the layout, as those from Layout do; the writes are not
        // checked against it.
        for (int dy = 0; dy < slot.height; ++dy) {
            // Rounds down to a source row, which stays below src->height because dy is below
            // slot.height. With 5 rows into 3 the rows read are 0, 1 and 3; at equal sizes each
            // row is read once.
            int sy = static_cast<int>(static_cast<long long>(dy) * src->height / slot.height);
            for (int dx = 0; dx < slot.width; ++dx) {
                int sx = static_cast<int>(static_cast<long long>(dx) * src->width / slot.width);
                size_t from = (static_cast<size_t>(sy) * src->width + sx) * 4;
                size_t to = (static_cast<size_t>(topRow + dy) * layout.width + slot.x + dx) * 4;
                std::copy_n(src->rgba.begin() + from, 4, atlas->rgba.begin() + to);
            }
        }
    }
    return atlas;
}

PackedAtlas TextureAtlas::Pack(std::span<const std::shared_ptr<const Image>> images, Settings settings) {
    std::vector<AtlasSize> sizes;
    sizes.reserve(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const Image* image = images[i].get();
        if (!image || image->width <= 0 || image->height <= 0) {
            LogWarning("texture atlas: picture " + std::to_string(i) + " (" + (image ? "'" + image->name + "'" : "missing") +
                       ") has no pixels; its rectangle stays empty");
            // The empty size holds the place, so later pictures still match their slots.
            sizes.push_back({});
            continue;
        }
        sizes.push_back({image->width, image->height});
    }
    PackedAtlas packed;
    packed.layout = Layout(sizes, settings);
    packed.image = Compose(images, packed.layout);
    return packed;
}

}  // namespace engine
