#pragma once

/// The bitmap fonts that more than one part of the interface writes in.
namespace font {

inline constexpr const char* kBase = "font/num_base.fnt";
inline constexpr const char* kState = "font/num_state.fnt";
inline constexpr const char* kShop = "font/num_shop.fnt";

} // namespace font
