#pragma once

#include "engine/render/Image.h"

namespace test {

/// A GL context with no window, which the engine draws into for as long as this lives. It also
/// sets the view's frame size. Throws when the machine can give no context.
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    OffscreenGl(const OffscreenGl&) = delete;
    ~OffscreenGl();

    /// Throws the context away and gives the engine a new one, as a phone may do at any time.
    void loseContext();

    /// The last frame, the top row first.
    engine::Image read() const;
    /// One pixel of the last frame, counted from the lower left like the screen's points.
    engine::Rgba pixelAt(int x, int y) const;

private:
    void makeContext();
    void destroyContext();

    void* m_display = nullptr;
    void* m_config = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
};

} // namespace test
