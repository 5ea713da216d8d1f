#pragma once

#include "game/battle/effects/CPooledSprite.h"

/// The puff of smoke in which a monster or an item vanishes. It recycles itself.
class CExplosion : public CPooledSprite {
public:
    bool init();
    void reset(engine::Vec2 point);
};
