#pragma once

#include "tools/playtest/Arguments.h"

namespace playtest {

/// Proves by play that the campaign can be won, and that it puts up a fight.
bool runCampaign(const Arguments& arguments);
/// Plays one level a few times over, for whoever is tuning it.
bool runLevel(const Arguments& arguments);

} // namespace playtest
