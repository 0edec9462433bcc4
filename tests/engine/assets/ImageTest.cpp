#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {
// PNG bytes of a 3 x 2 picture whose pixels are all different, with some transparency.
std::string MakePng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_NE(s, nullptr);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(10 + x);
            p[1] = static_cast<uint8_t>(20 + y);
            p[2] = static_cast<uint8_t>(30 + x + y);
            p[3] = static_cast<uint8_t>(100 + 50 * x);
        }
    std::vector<char> buffer(4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0) << IMG_GetError();
    auto size = static_cast<size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), size);
}
}  // namespace

TEST(ImageTest, DecodesPngAsRgbaRowsTopFirst) {
    std::shared_ptr<Image> img = Image::DecodePng(MakePng(), "pic.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->name, "pic.png");
    ASSERT_EQ(img->rgba.size(), 3u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t* p = &img->rgba[(y * 3 + x) * 4];
            EXPECT_EQ(p[0], 10 + x);
            EXPECT_EQ(p[1], 20 + y);
            EXPECT_EQ(p[2], 30 + x + y);
            EXPECT_EQ(p[3], 100 + 50 * x);
        }
}

TEST(ImageTest, BytesThatAreNoPngGiveNullAndOneLine) {
    const std::string png = MakePng();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "not a picture"},
        {"signature only", png.substr(0, 8)},
        {"truncated", png.substr(0, png.size() / 2)},
        {"bmp header", "BM\x36\x00\x00\x00\x00\x00\x00\x00"},
    };
    for (const auto& [what, bytes] : cases) {
        LogCapture log;
        EXPECT_EQ(Image::DecodePng(bytes, "broken.png"), nullptr) << what;
        EXPECT_EQ(log.Lines().size(), 1u) << what;
        EXPECT_EQ(log.Count("broken.png"), 1) << what;
    }
}

TEST(ImageTest, StandInPictures) {
    std::shared_ptr<const Image> white = Image::White();
    ASSERT_TRUE(white);
    EXPECT_EQ(white->width, 1);
    EXPECT_EQ(white->rgba, (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(Image::White(), white);  // one shared instance

    std::shared_ptr<const Image> ph = Image::Placeholder();
    ASSERT_TRUE(ph);
    ASSERT_EQ(ph->rgba.size(), static_cast<size_t>(ph->width * ph->height * 4));
    auto at = [&](int x, int y) { return std::vector<uint8_t>(&ph->rgba[(y * ph->width + x) * 4], &ph->rgba[(y * ph->width + x) * 4] + 4); };
    EXPECT_EQ(at(0, 0), (std::vector<uint8_t>{255, 0, 255, 255}));
    EXPECT_EQ(at(ph->width - 1, 0), (std::vector<uint8_t>{0, 0, 0, 255}));  // checks, not a flat colour
}
