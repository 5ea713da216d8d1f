#pragma once

#include "tools/playtest/Arguments.h"

namespace playtest {

/// Times a very busy battle with each dragon, and holds the figures to their targets. They mean
/// something only in the release build, on a machine that is doing nothing else.
bool runBench(const Arguments& arguments);

} // namespace playtest
