/*
 * Sizes the virtual screen from the frame's aspect and the design area, then derives the anchor
 * points, offset and scale from it. The results are shared globals that both conversions read, so
 * init_screen_size has to run before them.
 */
#include "libQel/common/Screen.h"

void init_screen_size(engine::Size frame, engine::Size design, ScreenFit fit) {
    const float aspect = frame.width / frame.height;
    DesignSize = design;
    // For a 2000 by 1000 frame and a 960 by 640 design, Height gives 1280 by 640 and Width gives
    // 960 by 480.
    ScreenSize = fit == ScreenFit::Height ? engine::Size{design.height * aspect, design.height}
                                          : engine::Size{design.width, design.width / aspect};
    const auto [width, height] = ScreenSize;

    // In that example Height gives (160, 0), and Width gives (0, -80), where the design area
    // overhangs the screen.
    PointDesignOffsetScreen = (ScreenSize.toVec2() - design.toVec2()) * 0.5f;
    PointDesignScaleScreen = {width / design.width, height / design.height};

    PointCenter = ScreenSize.center();
    PointMidTop = {PointCenter.x, height};
    PointMidBottom = {PointCenter.x, 0.0f};
    PointLeftTop = {0.0f, height};
    PointLeftMid = {0.0f, PointCenter.y};
    PointLeftBottom = {0.0f, 0.0f};
    PointRightTop = {width, height};
    PointRightMid = {width, PointCenter.y};
    PointRightBottom = {width, 0.0f};
}

engine::Vec2 offsetToScreen(engine::Vec2 design) {
    return design + PointDesignOffsetScreen;
}

engine::Vec2 scaleToScreen(engine::Vec2 design) {
    return design * PointDesignScaleScreen;
}
