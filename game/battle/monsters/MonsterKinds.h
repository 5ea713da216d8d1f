#pragma once

#include "game/battle/items/PrizeType.h"

#include <optional>

// What the battle knows of the kinds of monster beyond their rows in the monster table. A kind is
// known by its id.

/// The pickup that a kind of monster leaves when magic kills it.
struct Drop {
    PrizeType prize;
    int percentChance;
};

std::optional<Drop> dropOf(int monsterId);
/// A kind that can drop something is special, and wears a halo.
bool isSpecialMonster(int monsterId);
/// The number in the names of its frames: the kinds that always drop borrow another's pictures.
int pictureOf(int monsterId);
/// A small monster wears its effects smaller.
bool isSmallMonster(int monsterId);
/// Whether a dragon's shot makes it run.
bool isEnragedByShots(int monsterId);
