#pragma once

#include "game/data/MagicType.h"

#include <array>

/// A dragon as the save and the battle know it.
enum class DragonId : int { None = 0, Red = 1, Blue = 2, Green = 3, Black = 4 };
/// A dragon as the menus and their events know it.
enum class DragonType : int { None = 0, Red = 100, Blue = 200, Green = 300, Black = 400 };

inline constexpr std::array kDragons{DragonId::Red, DragonId::Blue, DragonId::Green,
                                     DragonId::Black};

// Hero and skill levels count from 0 and are shown one higher; advanced levels count from 1.
inline constexpr int kMaxHeroLevel = 19;
inline constexpr int kMaxSkillLevel = 9;
inline constexpr int kMaxAdvancedLevel = 5;

constexpr bool isDragon(DragonId dragon) {
    return dragon >= DragonId::Red && dragon <= DragonId::Black;
}

/// The place of a dragon in kDragons, and so its row in any table of four.
constexpr std::size_t indexOf(DragonId dragon) {
    return static_cast<std::size_t>(dragon) - 1;
}

/// DragonType::None for anything but one of the four.
constexpr DragonType toDragonType(DragonId dragon) {
    constexpr std::array types{DragonType::Red, DragonType::Blue, DragonType::Green,
                               DragonType::Black};
    return isDragon(dragon) ? types[indexOf(dragon)] : DragonType::None;
}

/// DragonId::None for anything but one of the four.
constexpr DragonId toDragonId(DragonType type) {
    for (DragonId dragon : kDragons) {
        if (toDragonType(dragon) == type)
            return dragon;
    }
    return DragonId::None;
}

/// What a dragon fires at a touch.
constexpr MagicType basicShotOf(DragonId dragon) {
    constexpr std::array shots{MagicType::RedShot, MagicType::BlueShot, MagicType::GreenShot,
                               MagicType::BlackShot};
    return isDragon(dragon) ? shots[indexOf(dragon)] : MagicType::None;
}

/// What a dragon fires with a nirvana charge.
constexpr MagicType skillOf(DragonId dragon) {
    constexpr std::array skills{MagicType::RedSkill, MagicType::BlueSkill, MagicType::GreenSkill,
                                MagicType::BlackSkill};
    return isDragon(dragon) ? skills[indexOf(dragon)] : MagicType::None;
}

/// A life or damage rating at an advanced level: each level adds a fifth of the plain rating.
template <typename Number>
constexpr Number scaleByAdvance(Number rating, int advancedLevel) {
    constexpr int kPercentPerLevel = 20;
    return rating * static_cast<Number>(100 + kPercentPerLevel * advancedLevel) / 100;
}
