/*
 * Fits the screen into the frame and maps host pixels back through the same rectangle, so that
 * drawing and touches agree.
 */
#include "engine/render/View.h"

namespace engine {

Rect View::getViewport() const {
    // The tighter side decides: a 960x640 screen in a 1920x1080 frame gets min(2, 1.6875), so the
    // viewport is 1620x1080 at x 150.
    const float scale =
        std::min(m_frameSize.width / m_screenSize.width, m_frameSize.height / m_screenSize.height);
    // At least one pixel, because `toScreen` divides by both sides.
    const float width = std::max(1.0f, std::round(m_screenSize.width * scale));
    const float height = std::max(1.0f, std::round(m_screenSize.height * scale));
    return {std::floor((m_frameSize.width - width) / 2.0f),
            std::floor((m_frameSize.height - height) / 2.0f), width, height};
}

Vec2 View::toScreen(Vec2 pixel) const {
    const Rect viewport = getViewport();
    // Flips y, as hosts count downwards. A pixel in a bar gives a point outside the screen.
    return {(pixel.x - viewport.x) * m_screenSize.width / viewport.width,
            (m_frameSize.height - pixel.y - viewport.y) * m_screenSize.height / viewport.height};
}

} // namespace engine
