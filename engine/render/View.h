#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// How the screen, which is measured in points and is all that the game knows, lies in the frame,
/// which is the host's surface in pixels. The whole screen is shown, as large as fits, centred
/// between bars.
class View {
public:
    /// The host sets it, at the start and whenever its window changes size.
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    Size getFrameSize() const { return m_frameSize; }

    void setScreenSize(Size points) { m_screenSize = points; }
    Size getScreenSize() const { return m_screenSize; }

    /// Where the screen lies in the frame, in whole pixels from the lower left.
    Rect getViewport() const;
    /// From a pixel counted from the frame's upper left, as hosts count them.
    Vec2 toScreen(Vec2 pixel) const;

private:
    Size m_frameSize{960.0f, 640.0f};
    Size m_screenSize{960.0f, 640.0f};
};

} // namespace engine
