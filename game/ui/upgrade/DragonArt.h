/*
 * Maps each dragon to the frame names that the menus draw for it, so that they need no cases of
 * their own. The table is built at compile time and read through `artOf`.
 */
#pragma once

#include "game/data/Dragon.h"

inline constexpr const char* kLitRankStar = "ui_007.png";
inline constexpr const char* kUnlitRankStar = "ui_006.png";

/// The frames that show and describe one dragon in the menus.
struct DragonArt {
    const char* portrait;
    const char* name;
    /// Behind its figures.
    const char* panel;
    const char* skillIcon;
    const char* skillName;
    const char* skillText;
    const char* essenceIcon;
    const char* essenceName;
    const char* essenceText;
};

// Rows must follow the order of `indexOf`. A missing row would still compile and leave null names.
// The essence icons are named again in the currency table of `CUpdateButton`, so a renamed frame
// must change in both.
inline constexpr std::array<DragonArt, kDragons.size()> kDragonArt{{
    {"ui_100.png", "ui_011.png", "ui_002.png", "magic_4_11900.png", "ui_101.png", "ui_103.png",
     "red.png", "ui_104.png", "ui_107.png"},
    {"ui_200.png", "ui_012.png", "ui_003.png", "magic_4_11400.png", "ui_201.png", "ui_203.png",
     "blue.png", "ui_204.png", "ui_207.png"},
    {"ui_300.png", "ui_013.png", "ui_004.png", "magic_4_12100.png", "ui_301.png", "ui_303.png",
     "green.png", "ui_304.png", "ui_307.png"},
    {"ui_400.png", "ui_014.png", "ui_005.png", "magic_4_12000.png", "ui_401.png", "ui_403.png",
     "ui_405.png", "ui_404.png", "ui_407.png"},
}};

// `dragon` must be a real one, since the index is not checked.
constexpr const DragonArt& artOf(DragonId dragon) {
    return kDragonArt[indexOf(dragon)];
}
