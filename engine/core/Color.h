#pragma once

#include <cstdint>

namespace engine {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

/// A colour and its opacity: 0 is clear, 255 is solid.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Rgba of(Rgb color, std::uint8_t opacity = 255) {
        return {color.r, color.g, color.b, opacity};
    }

    constexpr bool operator==(const Rgba&) const = default;
    constexpr Rgb rgb() const { return {r, g, b}; }

    /// Channel by channel, with 255 standing for one.
    constexpr Rgba operator*(Rgba other) const {
        const auto times = [](int left, int right) {
            return static_cast<std::uint8_t>((left * right + 127) / 255);
        };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }

    /// The form in which textures and vertices hold colour.
    constexpr Rgba premultiplied() const { return *this * Rgba{a, a, a, 255}; }
};

} // namespace engine
