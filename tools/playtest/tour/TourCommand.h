#pragma once

#include "tools/playtest/Arguments.h"

namespace playtest {

/// Visits everything that a player can see, and saves a picture of each.
bool runTour(const Arguments& arguments);

} // namespace playtest
