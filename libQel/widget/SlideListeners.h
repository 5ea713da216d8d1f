#pragma once

#include "engine/core/Geometry.h"
#include "libQel/base/Listener.h"

namespace qel {

/// The listeners of a widget `Self` that reports drags. Each gets the sender, two points in the
/// sender's space and the seconds between them: one step for a move, the whole drag for the end.
template <class Self>
class SlideListeners {
public:
    using SlideHandler = Listener<Self*, engine::Vec2, engine::Vec2, float>;

    void listenSlideBegan(auto... listener) { m_onSlideBegan = {listener...}; }
    void listenSlideMoved(auto... listener) { m_onSlideMoved = {listener...}; }
    void listenSlideEnded(auto... listener) { m_onSlideEnded = {listener...}; }

protected:
    SlideHandler m_onSlideBegan;
    SlideHandler m_onSlideMoved;
    SlideHandler m_onSlideEnded;
};

} // namespace qel
