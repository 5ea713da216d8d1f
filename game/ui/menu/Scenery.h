#pragma once

#include "game/ui/common/Placing.h"
#include "libQel/base/CLayerColor.h"

// What the menus are set in.

/// The scale at which something as wide as the design area fits the screen; never above 1.
inline float fittingScale() {
    return std::min(1.0f, PointDesignScaleScreen.x);
}

/// Adds a sprite that shows a whole picture file, or nothing if the file cannot be loaded.
qel::CSprite* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 position,
                         engine::Vec2 anchor = kAnchorMiddle);

/// Adds a clear sheet over the screen that fades to dark with `show` and back with `hide`.
qel::CLayerColor* addDimmer(engine::Node* parent);
