#pragma once

#include "engine/core/Geometry.h"
#include "libQel/common/CDate.h"

#include <utility>

namespace qel {

/// A finger's way across a widget, in the widget's own space.
class Drag {
public:
    void begin(engine::Vec2 point) {
        m_start = m_last = point;
        m_beginTime = m_lapTime = CDate::getTime();
        m_bActive = true;
        m_bMoved = false;
    }
    /// Gives the point before this one.
    engine::Vec2 moveTo(engine::Vec2 point) {
        m_bMoved = true;
        return std::exchange(m_last, point);
    }
    /// Like `moveTo`, but the first move has no length, so that what follows the finger does not
    /// jump when it starts to.
    engine::Vec2 easeTo(engine::Vec2 point) {
        if (!m_bMoved)
            m_last = point;
        return moveTo(point);
    }
    void end() { m_bActive = false; }

    bool isActive() const { return m_bActive; }
    engine::Vec2 getStart() const { return m_start; }
    float getSeconds() const { return toSeconds(CDate::getTime() - m_beginTime); }
    /// The seconds since the last lap, or since the beginning.
    float takeLap() {
        const std::uint32_t now = CDate::getTime();
        return toSeconds(now - std::exchange(m_lapTime, now));
    }

private:
    static float toSeconds(std::uint32_t milliseconds) {
        return static_cast<float>(milliseconds) / 1000.0f;
    }

    engine::Vec2 m_start;
    engine::Vec2 m_last;
    std::uint32_t m_beginTime = 0;
    std::uint32_t m_lapTime = 0;
    bool m_bActive = false;
    bool m_bMoved = false;
};

} // namespace qel
