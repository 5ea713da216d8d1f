#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <optional>

namespace playtest {

/// One unsteady finger. It needs time to get anywhere, and wavers about where it means to be.
/// Each of its moves is one frame's worth: call one of them once a frame.
class Finger {
public:
    /// `waver` is how far it typically strays along each axis, in points.
    explicit Finger(float waver);

    /// Tells whether the finger may come down at a place. Where it may not, it hangs on, wavering,
    /// until it may.
    using Judge = std::function<bool(engine::Vec2)>;

    /// Heads for the place, comes down on arriving, and then stays down wherever it is sent.
    /// True while it is down about there.
    bool hold(engine::Vec2 place, const Judge& mayComeDown = nullptr);
    /// Lifts, heads for the place and taps it. True in the frame that ends the tap.
    bool tap(engine::Vec2 place, const Judge& mayComeDown = nullptr);
    void lift();

    /// Where it came down, while it is held down.
    std::optional<engine::Vec2> getPressedPlace() const { return m_pressedAt; }

private:
    /// True once it is there.
    bool approach(engine::Vec2 place);
    bool mayComeDown(const Judge& judge) const { return !judge || judge(getTip()); }
    engine::Vec2 getTip() const { return m_intended + m_stray; }

    float m_waver;
    engine::Vec2 m_intended;
    engine::Vec2 m_stray;
    std::optional<engine::Vec2> m_pressedAt;
    /// How long the present tap has been down.
    int m_tapFrames = 0;
};

} // namespace playtest
