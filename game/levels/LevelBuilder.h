#pragma once

#include "game/data/CDataLevel.h"

#include <string>
#include <string_view>

/// Fills an empty record from one of the files of game/levels/data, which the library carries.
///
/// A file is in design points. The builder places its content on the virtual screen as it is fitted
/// now, and adds what all levels share: the four quarters of the background, and the ends of the
/// paths at the dragon. A file without "items" is a header only.
void buildLevel(CDataLevel& level, const std::string& fileName);

/// The same from any text. A malformed one is reported under `fileName`, and gives false.
bool buildLevelFromText(CDataLevel& level, const std::string& fileName, std::string_view text);
