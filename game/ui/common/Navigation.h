#pragma once

#include "game/data/ShopCodes.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

// The ways from one scene to another. Each change comes with the next frame.

/// A new scene with `layer` as its only child. No layer gives null, which the director ignores.
engine::Scene* makeScene(engine::Node* layer);

/// Pushes a new shop, which opens on the page it was last sent to.
void pushShop(BuyType wanted = BuyType::Diamonds);
void pushShop(ShopTab page);

/// Slides a new battle in over the menus.
void pushBattle(int stage, int level);
/// Slides a new battle in, in place of the running one.
void replaceBattle(int stage, int level);
/// Back to the menus, by way of the host's advertisement.
void leaveBattle();
