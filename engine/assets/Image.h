#pragma once
// A decoded picture in memory: 8-bit RGBA rows, top row first.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    std::string name;           // asset name, for log lines
    // Texture coordinates outside 0..1 repeat the picture (tiling floors) instead of stretching
    // its edge pixels.
    bool repeat = false;
    // The renderer draws this picture itself (a camera's view); it has a size but no pixels in
    // memory (see RenderTexture).
    bool renderTarget = false;

    // Decodes PNG bytes; null (with a log line naming the asset) when they do not decode.
    static std::shared_ptr<Image> DecodePng(std::string_view bytes, std::string_view name);
    // The pixels as PNG bytes (8-bit RGBA); empty (logged) when they do not encode.
    std::string EncodePng() const;
    // A visible stand-in for a missing picture (magenta and black checks).
    static std::shared_ptr<const Image> Placeholder();
    // A 1 x 1 white picture.
    static std::shared_ptr<const Image> White();
};

}  // namespace engine
