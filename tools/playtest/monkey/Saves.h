#pragma once

#include "tools/playtest/driver/Driver.h"

namespace playtest {

/// A launch in a window of `frame` pixels and in any edition, for a new player or for one who has
/// come some way, rich or penniless.
Setup anySetup(engine::Size frame, bool isNewPlayer);

} // namespace playtest
