#pragma once

#include "engine/core/Geometry.h"

class CLayerGameMain;

// Where the monkey puts a finger, in screen points. Blind luck alone would hardly ever get past
// the menus, let alone win a battle.

namespace playtest {

engine::Vec2 anywhere();
/// Something in view that takes touches, and more often than not on the frontmost dialog.
engine::Vec2 anyControl();
/// The control of the main menu that leads towards a battle, or else any.
engine::Vec2 wayToBattle();
/// A pickup, or else the button of the skill or the bomb.
engine::Vec2 anyBattleControl();
/// The monster nearest to the dragon, or else an item.
engine::Vec2 nextTarget(const CLayerGameMain& battle);

} // namespace playtest
