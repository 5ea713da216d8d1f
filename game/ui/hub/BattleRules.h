#pragma once

#include <optional>

// Spending diamonds in the middle of a battle. A player who has too few is sent to the shop, and
// the detour is recorded in `Global` so that the battle scene can try again on the way back. While
// it is recorded, a second shortage does nothing.

/// In diamonds; nothing once the battle's three revives are used up.
std::optional<int> getRevivePrice();

/// Brings the dragon back behind a blast that clears the field.
void revive(int diamonds);
/// Buys bombs and drops one.
void fireNuclear(int diamonds);
/// Buys charges of the current dragon's skill and uses one.
void fireNirvana(int diamonds);
