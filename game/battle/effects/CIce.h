#pragma once

#include "game/battle/effects/CPooledSprite.h"

/// A block of ice that stands on its position. Whoever takes it places, shows and recycles it.
class CIce : public CPooledSprite {
public:
    bool init() {
        setAnchor({0.5f, 0.0f});
        return initHidden("effect_ice_1.png");
    }

    void reset() { activate(); }
};
