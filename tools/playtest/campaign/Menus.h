#pragma once

#include "game/data/Dragon.h"
#include "tools/playtest/campaign/LevelId.h"

/// The walks through the main menu, made by taps and drags. Each throws `std::runtime_error` when
/// the game does not answer as it should.
namespace playtest {

enum class Purchase { Dragon, Level, Skill, Advance };

/// From any page of the main menu to the start page, by way of every reward that is due.
void claimAchievements();
/// From any page of the main menu to the start page, with the dragon in front.
void turnCarouselTo(DragonId dragon);
/// From any page of the main menu to the dragon's upgrade page.
void visitDragon(DragonId dragon);
/// On a dragon's upgrade page. The player must be able to afford it.
void buy(Purchase purchase);
/// From any page of the main menu, by way of the map, until the battle's scene runs.
void enterLevel(LevelId level, DragonId dragon);
/// From the result dialog to the map.
void returnToMap();

} // namespace playtest
