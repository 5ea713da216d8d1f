#pragma once

#include "game/battle/layers/LevelResult.h"
#include "libQel/base/CSprite.h"

#include <functional>

// The two scenes that the result dialog plays, starring the current dragon. Each runs once it is
// in the tree, and calls `onImpact` whenever something slams onto the board.

/// Stars land one by one, the cup drops in and the rewards count up.
qel::CSprite* makeWinPicture(const LevelResult& result, const std::function<void()>& onImpact);

/// The defeat is stamped on.
qel::CSprite* makeLossPicture(const std::function<void()>& onImpact);
