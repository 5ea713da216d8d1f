#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Pixels in memory, premultiplied, the top row first. It shares nothing, so any thread may use it.
struct Image {
    int width = 0;
    int height = 0;
    /// Empty in an image that was only measured.
    std::vector<Rgba> pixels;

    /// Decodes a PNG or JPEG file, given by its full path.
    static std::optional<Image> load(const std::string& path);
    /// Finds only the width and height, which is much quicker for a PNG.
    static std::optional<Image> measure(const std::string& path);
    /// Takes the surface over and frees it. Nothing for a null one.
    static std::optional<Image> fromSurface(SDL_Surface* surface);

    Rgba at(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
    void flipRows();
    [[nodiscard]] bool savePng(const std::string& path) const;
};

} // namespace engine
