#pragma once

#include "engine/core/Dictionary.h"
#include "game/data/Events.h"

class CEconomy;
namespace qel {
class CSubscriptions;
}

// From what the player asks for to the rule that decides on it. A request that lacks a value it
// needs is dropped.

/// Sends every event that asks to buy or claim something to `economy`.
void routeRequests(qel::CSubscriptions& subscriptions, CEconomy& economy);

/// Acts on a yes to a confirm dialog that offered something; any other is left alone.
void routeAcceptance(ConfirmDialogType type, const engine::Dictionary& data, CEconomy& economy);
