#pragma once

#include "game/battle/effects/CPooledSprite.h"

/// The flame on an item that fire has struck. It stands on its position, and belongs to its item
/// until that recycles it.
class CBurning : public CPooledSprite {
public:
    bool init();
    void reset() { activate(); }
    /// Flares up once.
    void run() { play(); }
};
