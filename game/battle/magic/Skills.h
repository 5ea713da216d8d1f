#pragma once

#include "engine/core/Geometry.h"
#include "game/battle/effects/EffectTypes.h"
#include "game/data/MagicType.h"
#include "game/data/SkillCode.h"

/// A dragon's skill, and the show that follows a second after it is fired.
struct Skill {
    MagicType type;
    SkillCode code;
    bool hasSound;
    const CDataEffect& picture;
    /// Of the picture, from the dragon's place.
    engine::Vec2 offset;
};

/// Null for a magic that is no dragon's skill.
const Skill* findSkill(MagicType type);
