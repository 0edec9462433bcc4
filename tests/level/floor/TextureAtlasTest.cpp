/*
 * Checks how TextureAtlas arranges pictures and copies their pixels. Layout is tested first on
 * bare sizes, so the expected sides, scaling and padding can be read directly from slots and
 * rectangles. Pack is then tested on small generated images: each pixel carries its picture's seed
 * and its own index, and is looked up again through the texture rectangle. ExpectSoundLayout holds
 * the geometric rules shared by the tests and has to pass before a rectangle can be relied on for
 * a lookup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/TextureAtlas.h"

using engine::AtlasLayout;
using engine::AtlasRect;
using engine::AtlasSize;
using engine::AtlasSlot;
using engine::Image;
using engine::TextureAtlas;

namespace {

// Every placed slot lies inside the atlas, no two overlap, and each rectangle is its slot in
// texture coordinates.
void ExpectSoundLayout(const AtlasLayout& layout, size_t count) {
    // Both lists need an entry for each input, as the loops index them by picture number. A failed
    // ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(layout.slots.size(), count);
    ASSERT_EQ(layout.rects.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const AtlasSlot& a = layout.slots[i];
        // An empty picture covers no area and has no rectangle to check. Skipping it also avoids
        // dividing by a zero layout width or height.
        if (a.width == 0) continue;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= layout.width && a.y + a.height <= layout.height);
        EXPECT_FLOAT_EQ(layout.rects[i].xMin, static_cast<float>(a.x) / layout.width);
        EXPECT_FLOAT_EQ(layout.rects[i].yMax, static_cast<float>(a.y + a.height) / layout.height);
        for (size_t j = i + 1; j < count; ++j) {
            const AtlasSlot& b = layout.slots[j];
            // Two slots are apart when one ends at or before the start of the other on either
            // axis. Touching edges are allowed: x 0 with width 128 is apart from x 128.
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart || b.width == 0) << i << " overlaps " << j;
        }
    }
}

// Red holds the seed and green the running pixel index, counted row by row from the top, so a
// misplaced, flipped or foreign pixel shows up. The index wraps above 255, so pictures should stay
// below 257 pixels to keep it unique.
std::shared_ptr<const Image> Picture(int width, int height, uint8_t seed) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->name = "p" + std::to_string(seed);
    for (int i = 0; i < width * height; ++i) {
        image->rgba.insert(image->rgba.end(), {seed, static_cast<uint8_t>(i), 0, 255});
    }
    return image;
}

// The atlas pixel at texture coordinate (u, v) of the rectangle, v = 1 being its top.
const uint8_t* PixelAt(const Image& atlas, const AtlasRect& r, float u, float v) {
    // Rectangles count v from the bottom while image rows are stored from the top, hence the flip:
    // in an atlas 8 high, yFromBottom 0 is row 7. The min calls keep u = 1 and v = 1 on the last
    // pixel instead of one past it.
    int x = static_cast<int>((r.xMin + (r.xMax - r.xMin) * u) * atlas.width);
    int yFromBottom = static_cast<int>((r.yMin + (r.yMax - r.yMin) * v) * atlas.height);
    int row = atlas.height - 1 - std::min(yFromBottom, atlas.height - 1);
    return &atlas.rgba[(static_cast<size_t>(row) * atlas.width + std::min(x, atlas.width - 1)) * 4];
}

}  // namespace

TEST(TextureAtlasTest, LayoutsGrowUntilThePicturesFit) {
    struct Case {
        const char* name;
        std::vector<AtlasSize> sizes;
        int width, height;
    };
    // The sides grow separately: width 600 gives 1024 while height 10 leaves 256. The mixed set
    // cannot fit a 256 square, because the 256-wide picture takes a full band of 16 rows and the
    // 250-tall one then needs 266.
    const std::vector<Case> cases{
        {"four small", std::vector<AtlasSize>(4, {128, 128}), 256, 256},
        {"four large", std::vector<AtlasSize>(4, {256, 256}), 512, 512},
        {"one wide", {{600, 10}}, 1024, 256},
        {"one tall", {{10, 300}}, 256, 512},
        {"mixed", {{64, 32}, {200, 100}, {256, 16}, {10, 250}}, 512, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        AtlasLayout layout = TextureAtlas::Layout(c.sizes);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        ExpectSoundLayout(layout, c.sizes.size());
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(layout.slots[i].width, c.sizes[i].width);
            EXPECT_EQ(layout.slots[i].height, c.sizes[i].height);
        }
        EXPECT_TRUE(log.Lines().empty());
    }
    AtlasLayout four = TextureAtlas::Layout(std::vector<AtlasSize>(4, {128, 128}));
    EXPECT_FLOAT_EQ(four.rects[0].xMin, 0);
    EXPECT_FLOAT_EQ(four.rects[0].yMin, 0);
    // Four 128 squares fill the 256 square exactly, so the last one has to end at the far corner.
    EXPECT_FLOAT_EQ(four.rects[3].xMax, 1);
    EXPECT_FLOAT_EQ(four.rects[3].yMax, 1);
}

TEST(TextureAtlasTest, OversizedAndEmptyPicturesStayBounded) {
    engine::LogCapture log;
    // At full size the first two pictures would need 3072 rows at width 2048. Halved, they are
    // 1024x1024 and 1024x512, which fit within the limit.
    AtlasLayout scaled = TextureAtlas::Layout(std::vector<AtlasSize>{{2048, 2048}, {2048, 1024}, {0, 5}});
    EXPECT_TRUE(log.Contains("scaled down by 2"));
    EXPECT_LE(scaled.width, 2048);
    EXPECT_LE(scaled.height, 2048);
    ExpectSoundLayout(scaled, 3);
    EXPECT_EQ(scaled.slots[0].width, 1024);
    EXPECT_EQ(scaled.slots[2].width, 0) << "a picture without pixels gets an empty slot";

    // The second slot starts after the first picture's width plus the padding: 100 + 4 = 104.
    AtlasLayout padded = TextureAtlas::Layout(std::vector<AtlasSize>(2, {100, 100}), {.startSize = 256, .padding = 4});
    EXPECT_EQ(padded.slots[1].x, 104);

    AtlasLayout nothing = TextureAtlas::Layout(std::vector<AtlasSize>(2));
    EXPECT_EQ(nothing.width, 0);
    EXPECT_EQ(nothing.rects.size(), 2u);
    EXPECT_EQ(TextureAtlas::Compose({}, nothing), nullptr);
}

TEST(TextureAtlasTest, PackedPixelsKeepTheirPlaceAndOrientation) {
    // Four pictures of different sizes and one missing, packed into a small atlas.
    std::vector<std::shared_ptr<const Image>> pictures{Picture(3, 2, 1), Picture(2, 4, 2), nullptr, Picture(5, 1, 3),
                                                       Picture(1, 1, 4)};
    engine::LogCapture log;
    // The start size of 4 is smaller than the 5-wide picture, so packing also has to grow the
    // atlas.
    engine::PackedAtlas packed = TextureAtlas::Pack(pictures, {.startSize = 4, .padding = 0, .maxSize = 64});
    // The null picture is reported once but keeps its index, so the later pictures still match
    // their rectangles.
    EXPECT_EQ(log.Count("has no pixels"), 1);
    ASSERT_TRUE(packed.image);
    ExpectSoundLayout(packed.layout, pictures.size());
    EXPECT_EQ(packed.image->rgba.size(), static_cast<size_t>(packed.image->width) * packed.image->height * 4);
    for (size_t p = 0; p < pictures.size(); ++p) {
        if (!pictures[p]) continue;
        SCOPED_TRACE(p);
        const Image& src = *pictures[p];
        const AtlasRect& r = packed.layout.rects[p];
        for (int row = 0; row < src.height; ++row) {
            for (int col = 0; col < src.width; ++col) {
                // Centre of source pixel (col, row), row 0 being the top.
                float u = (col + 0.5f) / src.width, v = 1 - (row + 0.5f) / src.height;
                // Sampling at the pixel centre keeps float rounding from slipping into a
                // neighbour. For row 0 of a 2-high picture v is 0.75, which lands in the upper of
                // its two rows.
                const uint8_t* got = PixelAt(*packed.image, r, u, v);
                const uint8_t* want = &src.rgba[(static_cast<size_t>(row) * src.width + col) * 4];
                EXPECT_EQ(got[0], want[0]);
                EXPECT_EQ(got[1], want[1]) << "pixel " << col << "," << row;
            }
        }
    }
}
