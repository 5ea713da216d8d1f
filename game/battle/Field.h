#pragma once

#include "engine/actions/Actions.h"
#include "game/data/Events.h"
#include "game/data/WayPoints.h"
#include "libQel/common/Screen.h"

enum class PlayerGuide;

// The landmarks of the battle field, in screen points, and what all who act on it share.

/// Where the dragon stands. Touches below this height do not fire.
inline engine::Vec2 dragonPlace() {
    return scaleToScreen(kDragonDesignPosition);
}

inline engine::Vec2 skillButtonPlace() {
    return {ScreenSize.width - 185.0f, 62.0f};
}

inline engine::Vec2 nuclearButtonPlace() {
    return {ScreenSize.width - 60.0f, 62.0f};
}

/// The rotation of a body whose picture faces up, when it is to face along `direction`.
inline float rotationFacing(engine::Vec2 direction) {
    return engine::toDegrees(direction.angle()) - 90.0f;
}

/// Whole points, up to the given reach either way on each axis.
engine::Vec2 randomOffset(int reachX, int reachY);

/// Calls `function` after a wait. The action owns what the function captures.
inline engine::Action* callAfter(float seconds, std::function<void()> function) {
    using namespace engine::act;
    return sequence({wait(seconds), call(std::move(function))});
}

/// Points the tutorial at `target`, unless the player has seen that prompt or it would not fit on
/// the screen there.
void promptOnce(PlayerGuide seenFlag, GuideDialogType prompt, engine::Vec2 target);
