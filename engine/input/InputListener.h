#pragma once

#include "engine/input/Touch.h"

namespace engine {

/// What `Input` calls. A listener is not kept alive by being registered, and its destruction
/// takes it off every list. If it is also an `Object`, it outlives each call it gets.
class InputListener {
public:
    virtual ~InputListener();

    /// Answering true claims the touch. Only a claimed touch brings the three calls below, and it
    /// always ends with one of the last two unless the listener is removed first.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// All that a `TouchRole::Watch` listener hears.
    virtual void touchWatched(TouchPhase, const Touch&) {}

    virtual void keyPressed(Key) {}
    virtual void tilted(const Tilt&) {}
};

} // namespace engine
