/*
 * Decodes picture files with SDL_image into premultiplied RGBA pixels and writes such pixels out
 * as PNG. `load` hands the decoded surface to `fromSurface`, which brings it to one pixel format
 * and multiplies in the opacity. `measure` reads the start of a PNG and falls back on `load` for
 * other files.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

std::optional<Image> Image::load(const std::string& path) {
    // Left to itself the decoder sets up on first use, which two threads must not do at once.
    static std::once_flag setUp;
    std::call_once(setUp, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    return fromSurface(IMG_Load(path.c_str()));
}

std::optional<Image> Image::measure(const std::string& path) {
    constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    // Width and height follow the opening 16 bytes, four bytes each, so 24 bytes are enough.
    std::array<char, kPngStart.size() + 8> header{};
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    // A file that cannot be opened leaves the header zeroed and ends up here too, where `load`
    // gives nothing. A JPEG is decoded in full and keeps its pixels.
    if (std::string_view(header.data(), kPngStart.size()) != kPngStart)
        return load(path);

    const auto bigEndianAt = [&](size_t offset) {
        unsigned value = 0;
        // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. Without the cast, a signed `char` of
        // 128 or more would turn negative and spoil the higher bits.
        for (size_t index = 0; index < 4; ++index)
            value = value << 8U | static_cast<unsigned char>(header[offset + index]);
        return static_cast<int>(value);
    };
    return Image{bigEndianAt(kPngStart.size()), bigEndianAt(kPngStart.size() + 4), {}};
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
    // Owned from the start, so it is freed on each way out.
    Surface owned(surface, SDL_FreeSurface);
    // The conversion makes a new surface, and `reset` then frees the old one. If it fails, the
    // null is caught below.
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned)
        return std::nullopt;

    Image image{owned->w, owned->h, {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    auto target = image.pixels.begin();
    const auto* row = static_cast<const std::uint8_t*>(owned->pixels);
    // Rows may be padded, so the step is the surface's pitch and not the width times four.
    for (int y = 0; y < image.height; ++y, row += owned->pitch) {
        const auto* first = reinterpret_cast<const Rgba*>(row);
        target = std::transform(first, first + image.width, target,
                                [](Rgba pixel) { return pixel.premultiplied(); });
    }
    return image;
}

// Swaps rows from the outside in; with five rows, two swaps leave the middle one in place. The
// pixels must be there, so an image that was only measured does not qualify.
void Image::flipRows() {
    auto top = pixels.begin();
    auto bottom = pixels.end();
    for (int row = 0; row < height / 2; ++row, top += width) {
        bottom -= width;
        std::swap_ranges(top, top + width, bottom);
    }
}

bool Image::savePng(const std::string& path) const {
    // The surface only borrows the pixels, and saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()),
                                                             width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
