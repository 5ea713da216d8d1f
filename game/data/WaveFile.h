#pragma once

#include "game/data/CDataLevel.h"

/// Reads the packaged "json/level_<stage>_<level>.js" into monsters, each on one of its wave's
/// paths drawn at random. A wave that names an unknown monster, no path or a path that the level
/// lacks is skipped with an error.
CDataLevel::Waves readWaveFile(const CDataLevel& level);
