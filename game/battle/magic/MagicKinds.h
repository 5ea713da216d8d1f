#pragma once

#include "game/battle/effects/EffectTypes.h"
#include "game/data/MagicType.h"

/// How one type of magic looks and behaves on the field. Its numbers are in its CDataMagic row;
/// what it does to monsters and items is up to them.
struct MagicKind {
    enum class Motion {
        /// In a straight line, until its contact rule ends it.
        Flies,
        /// In a straight line, to explode at its target.
        Falls,
        /// On the spot, from nothing to its area range.
        Grows,
    };

    /// What it does itself when it meets a monster or an item. A wall ends all but the last sort.
    enum class Contact { Explodes, Pierces, Ignores };

    MagicType type;
    const char* picture;
    Motion motion;
    Contact contact;
    /// What its explosion shows, and the body that it leaves behind.
    const CDataEffect* hitEffect = nullptr;
    MagicType followUp = MagicType::None;
};

/// Null for a type that has no body.
const MagicKind* findMagicKind(MagicType type);
