#pragma once

#include "engine/core/Immortal.h"
#include "engine/input/InputListener.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class TouchRole {
    /// May claim touches, and hides those it claims from everyone after it.
    Swallow,
    /// May claim touches, and lets others claim them too.
    Share,
    /// Claims nothing, and watches every touch that nobody swallows.
    Watch,
};

/// Hands touches, keys and tilt to their listeners. A listener may add and remove listeners while
/// it is being called: those added wait for the next event and those removed are not called again.
/// Events come in through the director, which holds them back during a scene change.
class Input {
public:
    static Input& get() { return immortal<Input>(); }

    /// A lower priority is asked earlier, and among equals the later registration. Adding a
    /// listener again replaces its registration; it keeps the touches it has claimed.
    void addTouchListener(InputListener& listener, int priority, TouchRole role);
    /// It hears no more of the touches it has claimed.
    void removeTouchListener(const InputListener& listener);

    /// Every key listener hears every key, in the order they were added.
    void addKeyListener(InputListener& listener);
    void removeKeyListener(const InputListener& listener);

    /// There is one tilt listener: the last one set.
    void setTiltListener(InputListener& listener) { m_tiltListener = &listener; }
    void removeTiltListener(const InputListener& listener);

    void dispatchTouch(TouchPhase phase, const Touch& touch);
    /// Cancels every finger that is down; what it does until it is lifted is ignored.
    void cancelTouches();
    void dispatchKey(Key key);
    void dispatchTilt(const Tilt& tilt);

private:
    /// Tells a registration from a later one, even of another listener at the same address.
    using Ticket = std::uint64_t;

    struct Registration {
        Ticket ticket;
        InputListener* listener;
        int priority = 0;
        TouchRole role = TouchRole::Share;
    };
    using Registrations = std::vector<Registration>;

    /// A finger that is down, and who follows it.
    struct Finger {
        Touch touch;
        std::vector<Ticket> followers;
    };

    static const Registration* find(const Registrations& list, Ticket ticket);
    Finger* findFinger(int id);
    void begin(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);

    Registrations m_touchListeners;
    Registrations m_keyListeners;
    InputListener* m_tiltListener = nullptr;
    std::vector<Finger> m_fingers;
    Ticket m_lastTicket = 0;
};

} // namespace engine
