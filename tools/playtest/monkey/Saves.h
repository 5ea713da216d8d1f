#pragma once

#include "tools/playtest/driver/Driver.h"

namespace playtest {

/// A launch on any screen and in any edition, for a new player or for one who has come some way,
/// rich or penniless.
Setup anySetup(bool isNewPlayer);

} // namespace playtest
