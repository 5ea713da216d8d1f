#pragma once

#include "game/battle/effects/CPooledSprite.h"

/// A shadow on the ground. Whoever takes it places and recycles it.
class CShadow : public CPooledSprite {
public:
    bool init() { return initHidden("effect_shadow_1.png"); }

    void reset() {
        activate();
        setVisible(true);
    }
};
