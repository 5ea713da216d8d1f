#pragma once

#include <string_view>

/// The text of a file of game/levels/data, such as "1_9.json"; empty when there is none. The build
/// compiles these files into the library: see cmake/EmbedLevels.cmake.
std::string_view levelFileText(std::string_view fileName);
