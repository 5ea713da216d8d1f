#pragma once

#include "game/battle/effects/CPooledSprite.h"

/// The flame on something that fire has struck. It stands on its position, and belongs to what
/// burns until that recycles it.
class CBurning : public CPooledSprite {
public:
    /// From the lower edge of what burns.
    static constexpr engine::Vec2 kOffset{0.0f, -10.0f};

    bool init();
    void reset() { activate(); }
    /// Flares up once.
    void run() { play(); }
};
