#pragma once

#include "game/ui/common/Placing.h"
#include "libQel/base/CLayerColor.h"

// What the menus are set in. Each function returns what it added.

/// A sprite that shows a whole picture file, or nothing if the file cannot be loaded.
qel::CSprite* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 position,
                         engine::Vec2 anchor = kAnchorMiddle);

/// A clear sheet over the whole screen that fades to dark with `show` and back with `hide`.
qel::CLayerColor* addDimmer(engine::Node* parent);
