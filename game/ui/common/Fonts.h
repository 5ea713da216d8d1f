#pragma once

/// The bitmap fonts that more than one part of the interface writes in.
namespace font {

inline constexpr const char* kBase = "font/num_base.fnt";
inline constexpr const char* kState = "font/num_state.fnt";
inline constexpr const char* kShop = "font/num_shop.fnt";
/// For a dragon's figures, and for the levels of its skill and its rank.
inline constexpr const char* kFigures = "font/num_ui_state.fnt";
inline constexpr const char* kRank = "font/num_ui_advance.fnt";

} // namespace font
