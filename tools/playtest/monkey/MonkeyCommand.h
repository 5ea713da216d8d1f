#pragma once

#include "tools/playtest/Arguments.h"

namespace playtest {

/// Lets the monkey loose on one save after another, and stops at the first thing that goes wrong.
bool runMonkey(const Arguments& arguments);

} // namespace playtest
