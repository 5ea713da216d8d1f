#pragma once

#include "engine/core/Geometry.h"

// The virtual screen, in points with the origin at the bottom left. Start-up fits the design area
// into the device's frame once, with init_screen_size; everything else only reads the result.

inline engine::Size ScreenSize;
inline engine::Size DesignSize;

/// Added to a design position, centres the design area on the screen.
inline engine::Vec2 PointDesignOffsetScreen;
/// Multiplied into a design position, stretches the design area over the screen.
inline engine::Vec2 PointDesignScaleScreen;

inline engine::Vec2 PointCenter;
inline engine::Vec2 PointMidTop;
inline engine::Vec2 PointMidBottom;
inline engine::Vec2 PointLeftTop;
inline engine::Vec2 PointLeftMid;
inline engine::Vec2 PointLeftBottom;
inline engine::Vec2 PointRightTop;
inline engine::Vec2 PointRightMid;
inline engine::Vec2 PointRightBottom;

/// A parking place far off the screen.
inline constexpr engine::Vec2 PointHidden{0.0f, -5000.0f};
/// Stands for "no point".
inline constexpr engine::Vec2 PointNull{-100000.0f, -100000.0f};

/// The side of the design area that the virtual screen keeps; the other follows the frame's aspect.
enum class ScreenFit { Height = 0, Width = 1 };

void init_screen_size(engine::Size frame, engine::Size design, ScreenFit fit);

/// A design position with the design area centred on the screen: how level content is placed.
engine::Vec2 offsetToScreen(engine::Vec2 design);
/// A design position with the design area stretched over the screen: how menus are placed.
engine::Vec2 scaleToScreen(engine::Vec2 design);
