/*
 * Holds a constant row for each magic type that has a body, and finds a row by its type. A row
 * joins a motion to a contact rule; one that stops early takes the defaults, no effect and no
 * follow-up. A follow-up is itself a row of the table, and has none of its own: FireRain falls and
 * ignores what it meets, then leaves FireRainExplosion, which grows and pierces.
 */
#include "game/battle/magic/MagicKinds.h"

#include <algorithm>

namespace {

using enum MagicType;
using enum MagicKind::Motion;
using enum MagicKind::Contact;

// clang-format off
constexpr MagicKind kKinds[] = {
    {RedShot,             "magic_dragon_red.png",           Flies, Explodes, &effect::kFireBall},
    {BlueShot,            "magic_dragon_blue.png",          Flies, Explodes, &effect::kFireBall},
    {GreenShot,           "magic_dragon_green.png",         Flies, Pierces,  &effect::kFireSpear},
    {BlackShot,           "magic_dragon_black.png",         Flies, Explodes, &effect::kIceBall},
    {IceBomb,             "magic_icebomb.png",              Flies, Explodes, &effect::kIceBomb, IceBombExplosion},
    {IceSpear,            "magic_icespear.png",             Flies, Pierces,  &effect::kIceSpear},
    {PoisonBall,          "magic_poisonball.png",           Flies, Explodes, &effect::kPoisonBall},
    {PoisonBomb,          "magic_poisonbomb.png",           Flies, Explodes, &effect::kPoisonBomb, PoisonBombExplosion},
    {PoisonSpear,         "magic_poisonspear.png",          Flies, Pierces,  &effect::kPoisonSpear},
    {FireBombExplosion,   "magic_firebomb_explosion.png",   Grows, Pierces},
    {IceBombExplosion,    "magic_icebomb_explosion.png",    Grows, Pierces},
    {PoisonBombExplosion, "magic_poisonbomb_explosion.png", Grows, Pierces},
    {FireRain,            "magic_blank.png",                Falls, Ignores,  &effect::kFireRain, FireRainExplosion},
    {BlueSkill,           "magic_blank.png",                Grows, Ignores},
    {Nuclear,             "magic_blank.png",                Falls, Ignores,  &effect::kNuclear, NuclearExplosion},
    {FireRainExplosion,   "magic_firerain_explosion.png",   Grows, Pierces},
    {NuclearExplosion,    "magic_nuclear_explosion.png",    Grows, Ignores},
    {ReviveBlast,         "magic_6_11300.png",              Grows, Ignores},
    {RedSkill,            "magic_6_11300.png",              Grows, Ignores},
    {BlackSkill,          "magic_blank.png",                Grows, Ignores},
    {GreenSkill,          "magic_blank.png",                Grows, Ignores},
};
// clang-format on

} // namespace

// Searches from the top, so the order of the rows is free, but a second row for the same type
// would not be found. None has no row, so looking up the follow-up of a magic without one gives
// null.
const MagicKind* findMagicKind(MagicType type) {
    const MagicKind* kind = std::ranges::find(kKinds, type, &MagicKind::type);
    // The end of the table is not a row and must not be read, hence null.
    return kind == std::end(kKinds) ? nullptr : kind;
}
