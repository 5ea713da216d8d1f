#pragma once

#include <array>

/// Every kind of magic. The numbers appear in the save, in "json/magic.js", in the names of sounds,
/// and as the tags of magic bodies.
enum class MagicType : int {
    /// Not a magic: the table's rows of this type hold the prices of the magic slots.
    SlotPrice = -1,
    None = 0,

    RedShot = 10100,
    BlueShot = 10200,
    GreenShot = 10300,
    BlackShot = 10400,
    IceBomb = 10500,
    IceSpear = 10600,
    PoisonBall = 10700,
    PoisonBomb = 10800,
    PoisonSpear = 10900,
    FireBombExplosion = 11000,
    IceBombExplosion = 11100,
    PoisonBombExplosion = 11200,
    FireRain = 11300,
    BlueSkill = 11400,
    Nuclear = 11500,
    FireRainExplosion = 11600,
    NuclearExplosion = 11700,
    ReviveBlast = 11800,
    RedSkill = 11900,
    BlackSkill = 12000,
    GreenSkill = 12100,

    // These two are rows of the table only, and have no body.
    DragonLife = 12200,
    DragonDefence = 12300,
};

inline constexpr int kMagicTypeStep = 100;
inline constexpr int kMagicTypeCount = 23;

/// The place of a type in kMagicTypes.
constexpr int indexOf(MagicType type) {
    return (static_cast<int>(type) - static_cast<int>(MagicType::RedShot)) / kMagicTypeStep;
}

/// RedShot to DragonDefence, in the order of their numbers.
inline constexpr auto kMagicTypes = [] {
    std::array<MagicType, kMagicTypeCount> types{};
    int code = static_cast<int>(MagicType::RedShot);
    for (MagicType& type : types) {
        type = static_cast<MagicType>(code);
        code += kMagicTypeStep;
    }
    return types;
}();

/// Whether a value is one of kMagicTypes.
constexpr bool isMagic(MagicType type) {
    return type >= MagicType::RedShot && type <= MagicType::DragonDefence &&
           static_cast<int>(type) % kMagicTypeStep == 0;
}
