#include "engine/assets/Image.h"

#include <png.h>

#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::shared_ptr<Image> Fail(std::string_view name, std::string_view why) {
    LogError("picture " + std::string(name) + " does not decode: " + std::string(why));
    return nullptr;
}

// What libpng reads from and where its errors land. libpng reports an error by calling OnError,
// which jumps back to the setjmp in ReadPixels; nothing with a destructor lives between the two.
struct Source {
    std::string_view bytes;
    size_t offset = 0;
    std::jmp_buf jump;
    char why[200] = {};
};

void OnError(png_structp png, png_const_charp message) {
    auto* source = static_cast<Source*>(png_get_error_ptr(png));
    std::snprintf(source->why, sizeof source->why, "%s", message);
    std::longjmp(source->jump, 1);
}
void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->offset) png_error(png, "the data ends early");
    std::memcpy(out, source->bytes.data() + source->offset, count);
    source->offset += count;
}

// Every kind of PNG comes out as 8-bit RGBA: 16-bit channels keep their high byte, small bit
// depths and palettes are expanded, grey is copied into red, green and blue, and pictures without
// alpha are opaque. A transparent colour (tRNS) becomes alpha 0. Returns how many passes the
// rows come in (interlaced pictures have several).
int AskForRgba(png_structp png, png_infop info) {
    png_set_strip_16(png);
    png_set_packing(png);
    const int passes = png_set_interlace_handling(png);
    const int type = png_get_color_type(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return passes;
}

// Decodes into image (sized here); false with source.why set when libpng gives up.
bool ReadPixels(png_structp png, png_infop info, Source& source, Image& image) {
    if (setjmp(source.jump)) return false;
    png_set_read_fn(png, &source, ReadBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (static_cast<unsigned long long>(width) * height * 4 > static_cast<unsigned long long>(INT_MAX)) {
        std::snprintf(source.why, sizeof source.why, "too large (%u x %u)", width, height);
        return false;
    }
    const int passes = AskForRgba(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row layout");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, image.rgba.data() + static_cast<size_t>(y) * width * 4, nullptr);
    png_read_end(png, nullptr);
    return true;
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
    Source source;
    source.bytes = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Fail(name, "out of memory");
    }
    auto image = std::make_shared<Image>();
    const bool ok = ReadPixels(png, info, source, *image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return Fail(name, source.why);
    image->name = std::string(name);
    return image;
}

std::string Image::EncodePng() const {
    png_image header;
    std::memset(&header, 0, sizeof header);
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(width);
    header.height = static_cast<png_uint_32>(height);
    header.format = PNG_FORMAT_RGBA;
    const bool shaped = width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * height * 4;
    auto fail = [&](const char* why) {
        LogError("picture " + name + " does not encode: " + why);
        png_image_free(&header);
        return std::string();
    };
    if (!shaped) return fail("its pixels do not fill its size");
    // The first call only measures, the second writes.
    size_t size = 0;
    if (!png_image_write_to_memory(&header, nullptr, &size, 0, rgba.data(), 0, nullptr)) return fail(header.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return fail(header.message);
    bytes.resize(size);
    return bytes;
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
