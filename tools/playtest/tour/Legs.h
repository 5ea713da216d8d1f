#pragma once

#include "tools/playtest/tour/Album.h"

/// The legs of the tour. Each launches the games it needs, so they run in any order.
namespace playtest::tour {

// The menus.
void seeOpening(Album& album);
void seeEditions(Album& album);
void seeDragons(Album& album);
void seeMap(Album& album);
void seeShop(Album& album);
void seeAchievements(Album& album);
void seeSettings(Album& album);

// The battle.
void seeTutorial(Album& album);
void seePause(Album& album);
void seePickups(Album& album);
void seeMagic(Album& album);
void seeVictories(Album& album);
void seeDefeats(Album& album);

} // namespace playtest::tour
