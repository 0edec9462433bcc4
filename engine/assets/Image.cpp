#include "engine/assets/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <climits>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::shared_ptr<Image> Fail(std::string_view name, std::string_view why) {
    LogError("picture " + std::string(name) + " does not decode: " + std::string(why));
    return nullptr;
}

// Copies a surface that is already RGBA32 into a new image, row by row (rows may be padded).
std::shared_ptr<Image> CopyRgba(SDL_Surface* surface, std::string_view name) {
    auto image = std::make_shared<Image>();
    image->width = surface->w;
    image->height = surface->h;
    image->name = std::string(name);
    const size_t row = static_cast<size_t>(surface->w) * 4;
    image->rgba.resize(row * static_cast<size_t>(surface->h));
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const auto* src = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(image->rgba.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(surface->pitch) * y, row);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return image;
}

std::shared_ptr<Image> Filled(int width, int height, std::string name, auto colourAt) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->name = std::move(name);
    image->rgba.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<uint8_t, 4> c = colourAt(x, y);
            image->rgba.insert(image->rgba.end(), c.begin(), c.end());
        }
    return image;
}
}  // namespace

std::shared_ptr<Image> Image::DecodePng(std::string_view bytes, std::string_view name) {
    if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
        return Fail(name, "not PNG data");
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return Fail(name, "too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail(name, SDL_GetError());
    SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, "PNG");  // closes rw
    if (!decoded) return Fail(name, IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return Fail(name, SDL_GetError());
    std::shared_ptr<Image> image = CopyRgba(rgba, name);
    SDL_FreeSurface(rgba);
    return image;
}

std::shared_ptr<const Image> Image::Placeholder() {
    // 4 x 4 checks of 4 pixels, so a missing texture stands out at any size.
    static const std::shared_ptr<const Image> image = Filled(16, 16, "placeholder", [](int x, int y) {
        bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
        return magenta ? std::array<uint8_t, 4>{255, 0, 255, 255} : std::array<uint8_t, 4>{0, 0, 0, 255};
    });
    return image;
}

std::shared_ptr<const Image> Image::White() {
    static const std::shared_ptr<const Image> image =
        Filled(1, 1, "white", [](int, int) { return std::array<uint8_t, 4>{255, 255, 255, 255}; });
    return image;
}

}  // namespace engine
