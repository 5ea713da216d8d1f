#pragma once

/// The special magic whose effects are running. Every burst that is paid in gold resets it.
enum class SkillCode : int { None = 0, Red = 1, Blue = 2, Green = 3, Black = 4, Nuclear = 5 };
