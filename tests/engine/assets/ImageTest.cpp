/*
 * Checks how Image decodes and encodes PNG data, working on byte strings in memory. A PngSpec
 * describes a small picture, WritePng turns it into PNG bytes through libpng, and the tests decode
 * those bytes and compare size, name and pixels. PixelsOf regroups the decoded bytes in fours so
 * that a whole picture can be compared at once. Other tests feed in bytes that must be refused,
 * send a picture through EncodePng and back, and look at the built-in white and placeholder
 * pictures.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {
using Rgba = std::array<uint8_t, 4>;

// A PNG written by libpng itself, so the decoder is checked against the format rather than
// against our own encoder. Samples are given per pixel and channel at the file's bit depth.
struct PngSpec {
    // The defaults fit RgbaSpec. Width and height stay at 3 x 2 in every case whose pixels are
    // compared, since those tests expect that size.
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    int width = 3, height = 2;
    bool interlaced = false;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;  // tRNS of a palette picture
    std::optional<png_color_16> transparent;  // tRNS of a grey or RGB picture
    // WritePng reads width * height * channels values from here, so a 3 x 2 RGB picture needs 18.
    // With headerOnly none are read.
    std::vector<unsigned> samples;            // row by row, pixel by pixel, channel by channel
};

// The write callback for libpng. The io pointer is the string given to png_set_write_fn, and
// libpng calls this many times per picture, so each block has to be added at the end.
void Append(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Samples per pixel. Grey and palette pictures both take the default, as a palette pixel is a
// single index.
int Channels(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 1;
    }
}

// The order is fixed by libpng: header fields, palette and transparency are set first,
// png_write_info writes them out, and only then may rows follow. With headerOnly it stops before
// the rows, so the result states a size but has no pixel data, and a huge size costs no memory.
std::string WritePng(const PngSpec& spec, bool headerOnly = false) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
    // This list may be shorter than the palette; entries past its end are opaque. With three
    // colours and {0}, only the first is transparent.
    if (!spec.paletteAlpha.empty())
        png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()), nullptr);
    // Grey and RGB pictures have one transparent colour instead of a list of alphas, so the list
    // is null and its count 0.
    if (spec.transparent) png_set_tRNS(png, info, nullptr, 0, &*spec.transparent);
    png_write_info(png, info);
    if (!headerOnly) {
        const int channels = Channels(spec.colourType);
        // Row length in bytes, rounded up: three 4-bit indices are 12 bits, and (12 + 7) / 8 gives
        // 2 bytes. The bytes must start at zero because small samples are OR-ed into them.
        std::vector<std::vector<png_byte>> rows(spec.height, std::vector<png_byte>((spec.width * channels * spec.bitDepth + 7) / 8));
        for (int y = 0; y < spec.height; ++y)
            for (int i = 0; i < spec.width * channels; ++i) {
                const unsigned v = spec.samples[static_cast<size_t>(y * spec.width * channels + i)];
                const int bit = i * spec.bitDepth;
                if (spec.bitDepth == 16) {
                    // PNG stores 16-bit samples high byte first, so 0x12FF becomes 0x12, 0xFF
                    // whatever the machine's byte order.
                    rows[y][i * 2] = static_cast<png_byte>(v >> 8);
                    rows[y][i * 2 + 1] = static_cast<png_byte>(v & 0xFF);
                } else {
                    // PNG packs the leftmost pixel into the highest bits. At 2 bits, sample 1
                    // starts at bit 2 and is shifted by 8 - 2 - 2 = 4; at 8 bits the shift is 0.
                    rows[y][bit / 8] |= static_cast<png_byte>(v << (8 - spec.bitDepth - bit % 8));
                }
            }
        // Gives 7 passes for Adam7 and 1 otherwise. In each pass libpng wants all the full rows
        // and picks the pixels of that pass itself.
        const int passes = png_set_interlace_handling(png);
        for (int pass = 0; pass < passes; ++pass)
            for (auto& row : rows) png_write_row(png, row.data());
        png_write_end(png, info);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<Rgba> PixelsOf(const Image& image) {
    std::vector<Rgba> pixels;
    // The bound leaves out an incomplete last pixel: 23 bytes give five pixels, so a wrong size
    // shows up as a mismatch rather than a read past the end.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        pixels.push_back({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]});
    return pixels;
}

// A 3 x 2 RGBA picture whose pixels all differ, with some transparency.
PngSpec RgbaSpec() {
    PngSpec spec;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            spec.samples.insert(spec.samples.end(), {10u + x, 20u + y, 30u + x + y, 100u + 50 * x});
    return spec;
}
}  // namespace

TEST(ImageTest, DecodesPngAsRgbaRowsTopFirst) {
    std::shared_ptr<Image> img = Image::DecodePng(WritePng(RgbaSpec()), "pic.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->name, "pic.png");
    ASSERT_EQ(img->rgba.size(), 3u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Row first, then column: pixel (2, 1) starts at byte (3 + 2) * 4 = 20. Green depends
            // on y alone, so a picture decoded upside down fails there.
            const uint8_t* p = &img->rgba[(y * 3 + x) * 4];
            EXPECT_EQ(p[0], 10 + x);
            EXPECT_EQ(p[1], 20 + y);
            EXPECT_EQ(p[2], 30 + x + y);
            EXPECT_EQ(p[3], 100 + 50 * x);
        }
}

// Every colour type and bit depth comes out as 8-bit RGBA: small depths scaled to 0..255, 16-bit
// channels by their high byte, grey copied into red, green and blue, palettes looked up with their
// alpha, a transparent colour as alpha 0, no alpha as opaque, interlacing undone.
TEST(ImageTest, EveryKindOfPngDecodesToTheSameRgba) {
    const std::vector<png_color> palette = {{200, 10, 20}, {30, 180, 40}, {50, 60, 170}};
    struct Case {
        const char* what;
        PngSpec spec;
        std::vector<Rgba> expected;
    };
    auto spec = [](int type, int depth, std::vector<unsigned> samples) {
        PngSpec s;
        s.colourType = type;
        s.bitDepth = depth;
        s.samples = std::move(samples);
        return s;
    };
    // Takes the spec by value, so changing it for one case leaves shared ones such as grey2 and
    // paletted as they were.
    auto with = [](PngSpec s, auto change) {
        change(s);
        return s;
    };
    // Two bits hold 0 to 3, and full range is 255, so each step is worth 85: 1 becomes 85 and 2
    // becomes 170.
    const PngSpec grey2 = spec(PNG_COLOR_TYPE_GRAY, 2, {0, 1, 2, 3, 2, 1});
    const std::vector<Rgba> grey2Out = {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255},
                                        {255, 255, 255, 255}, {170, 170, 170, 255}, {85, 85, 85, 255}};
    const PngSpec paletted = with(spec(PNG_COLOR_TYPE_PALETTE, 4, {0, 1, 2, 2, 1, 0}), [&](PngSpec& s) { s.palette = palette; });
    const std::vector<Rgba> palettedOut = {{200, 10, 20, 255}, {30, 180, 40, 255}, {50, 60, 170, 255},
                                           {50, 60, 170, 255}, {30, 180, 40, 255}, {200, 10, 20, 255}};
    // The 16-bit cases tell cutting off from rounding: 0x12FF must give 0x12, not 0x13. In the
    // transparent RGB case two colours differ only in the last low byte, 0x0506 against 0x0507.
    // Both decode to 1, 3, 5, but only the exact match gets alpha 0, so the comparison has to
    // happen before the low bytes are dropped.
    const std::vector<Case> cases = {
        {"grey 1-bit", spec(PNG_COLOR_TYPE_GRAY, 1, {0, 1, 0, 1, 1, 0}),
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey 2-bit", grey2, grey2Out},
        {"grey 2-bit interlaced", with(grey2, [](PngSpec& s) { s.interlaced = true; }), grey2Out},
        {"grey 8-bit with a transparent grey", with(spec(PNG_COLOR_TYPE_GRAY, 8, {7, 9, 7, 0, 255, 9}), [](PngSpec& s) {
             // The fields are index, red, green, blue and grey; for a grey picture only the last
             // counts. Pixels of value 9 keep their grey and lose only their alpha.
             s.transparent = png_color_16{0, 0, 0, 0, 9};
         }),
         {{7, 7, 7, 255}, {9, 9, 9, 0}, {7, 7, 7, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {9, 9, 9, 0}}},
        {"grey 16-bit", spec(PNG_COLOR_TYPE_GRAY, 16, {0x0000, 0x12FF, 0xFF00, 0x8080, 0x0101, 0xFFFF}),
         {{0, 0, 0, 255}, {0x12, 0x12, 0x12, 255}, {255, 255, 255, 255}, {0x80, 0x80, 0x80, 255}, {1, 1, 1, 255}, {255, 255, 255, 255}}},
        {"grey and alpha", spec(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         {{1, 1, 1, 2}, {3, 3, 3, 4}, {5, 5, 5, 6}, {7, 7, 7, 8}, {9, 9, 9, 10}, {11, 11, 11, 12}}},
        {"RGB 8-bit", spec(PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}),
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}, {13, 14, 15, 255}, {16, 17, 18, 255}}},
        {"RGB 16-bit with a transparent colour",
         with(spec(PNG_COLOR_TYPE_RGB, 16, {0x0102, 0x0304, 0x0506, 0x0102, 0x0304, 0x0507, 0xFFFF, 0, 0x8000,
                                            0x0102, 0x0304, 0x0506, 0, 0, 0, 0x1000, 0x2000, 0x3000}),
              [](PngSpec& s) { s.transparent = png_color_16{0, 0x0102, 0x0304, 0x0506, 0}; }),
         {{1, 3, 5, 0}, {1, 3, 5, 255}, {255, 0, 128, 255}, {1, 3, 5, 0}, {0, 0, 0, 255}, {16, 32, 48, 255}}},
        {"RGBA 16-bit", spec(PNG_COLOR_TYPE_RGB_ALPHA, 16, std::vector<unsigned>(24, 0xABCD)), std::vector<Rgba>(6, {0xAB, 0xAB, 0xAB, 0xAB})},
        {"palette", paletted, palettedOut},
        {"palette with alpha", with(paletted, [](PngSpec& s) { s.paletteAlpha = {255, 0, 128}; }),
         {{200, 10, 20, 255}, {30, 180, 40, 0}, {50, 60, 170, 128}, {50, 60, 170, 128}, {30, 180, 40, 0}, {200, 10, 20, 255}}},
        {"palette with one transparent entry", with(paletted, [](PngSpec& s) { s.paletteAlpha = {0}; }),
         {{200, 10, 20, 0}, {30, 180, 40, 255}, {50, 60, 170, 255}, {50, 60, 170, 255}, {30, 180, 40, 255}, {200, 10, 20, 0}}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Image> img = Image::DecodePng(WritePng(c.spec), "kind.png");
        ASSERT_TRUE(img) << c.what;
        EXPECT_EQ(img->width, 3) << c.what;
        EXPECT_EQ(img->height, 2) << c.what;
        EXPECT_EQ(PixelsOf(*img), c.expected) << c.what;
    }
}

TEST(ImageTest, BytesThatAreNoPngGiveNullAndOneLine) {
    const std::string png = WritePng(RgbaSpec());
    PngSpec huge = RgbaSpec();
    huge.width = huge.height = 40000;  // the header alone: its pixels would need 6.4 GB
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "not a picture"},
        {"signature only", png.substr(0, 8)},
        {"truncated", png.substr(0, png.size() / 2)},
        {"bmp header", "BM\x36\x00\x00\x00\x00\x00\x00\x00"},
        {"too large", WritePng(huge, true)},
    };
    for (const auto& [what, bytes] : cases) {
        // A new capture for each case, so that the count of one line belongs to that case alone.
        LogCapture log;
        EXPECT_EQ(Image::DecodePng(bytes, "broken.png"), nullptr) << what;
        EXPECT_EQ(log.Lines().size(), 1u) << what;
        EXPECT_EQ(log.Count("broken.png"), 1) << what;
    }
}

TEST(ImageTest, EncodedPngDecodesToTheSamePixels) {
    std::shared_ptr<Image> img = Image::DecodePng(WritePng(RgbaSpec()), "pic.png");
    ASSERT_TRUE(img);
    std::shared_ptr<Image> again = Image::DecodePng(img->EncodePng(), "again.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 3);
    EXPECT_EQ(again->height, 2);
    EXPECT_EQ(again->rgba, img->rgba);

    // The copy keeps the name but has 23 bytes where 3 x 2 pixels need 24. Encoding must then give
    // an empty string and log the name once.
    Image unshaped = *img;
    unshaped.rgba.pop_back();
    LogCapture log;
    EXPECT_EQ(unshaped.EncodePng(), "");
    EXPECT_EQ(log.Count("pic.png"), 1);
}

TEST(ImageTest, StandInPictures) {
    std::shared_ptr<const Image> white = Image::White();
    ASSERT_TRUE(white);
    EXPECT_EQ(white->width, 1);
    EXPECT_EQ(white->rgba, (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(Image::White(), white);  // one shared instance

    std::shared_ptr<const Image> ph = Image::Placeholder();
    ASSERT_TRUE(ph);
    // Checked with ASSERT because the lookups below index by width and height.
    ASSERT_EQ(ph->rgba.size(), static_cast<size_t>(ph->width * ph->height * 4));
    auto at = [&](int x, int y) { return std::vector<uint8_t>(&ph->rgba[(y * ph->width + x) * 4], &ph->rgba[(y * ph->width + x) * 4] + 4); };
    // The two ends of the first row must differ, opaque magenta at the left and opaque black at
    // the right.
    EXPECT_EQ(at(0, 0), (std::vector<uint8_t>{255, 0, 255, 255}));
    EXPECT_EQ(at(ph->width - 1, 0), (std::vector<uint8_t>{0, 0, 0, 255}));  // checks, not a flat colour
}
