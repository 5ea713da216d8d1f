/*
 * Routes each touch from its landing to its lift. When a finger lands, begin asks the listeners in
 * rank order and records the tickets of those who follow it; later phases go through follow to
 * those tickets alone. Callbacks may change the lists, so the loops run over copies and look each
 * ticket up again before calling.
 */
#include "engine/input/Input.h"

#include "engine/core/Ptr.h"

#include <algorithm>

namespace engine {
namespace {

// Null for a listener that is not an Object; such a listener is not kept alive during its call.
Ptr<Object> keepAlive(InputListener* listener) {
    return dynamic_cast<Object*>(listener);
}

} // namespace

InputListener::~InputListener() {
    Input& input = Input::get();
    input.removeTouchListener(*this);
    input.removeKeyListener(*this);
    input.removeTiltListener(*this);
}

void Input::addTouchListener(InputListener& listener, int priority, TouchRole role) {
    const auto old = std::ranges::find(m_touchListeners, &listener, &Registration::listener);
    // Fingers remember tickets, not listeners, so keeping the old ticket keeps the claimed
    // touches.
    const Ticket ticket = old == m_touchListeners.end() ? ++m_lastTicket : old->ticket;
    removeTouchListener(listener);

    const Registration added{ticket, &listener, priority, role};
    const auto rank = [](const Registration& each) {
        return std::pair(each.role == TouchRole::Watch, each.priority);
    };
    // Watchers rank after all claimants, whatever their priority, since false sorts before true.
    // The lower bound puts a newcomer ahead of its equals: with A at 0, a new B at 0 goes before
    // A, while a watcher at -5 still comes after both.
    m_touchListeners.insert(std::ranges::lower_bound(m_touchListeners, rank(added), {}, rank),
                            added);
}

void Input::removeTouchListener(const InputListener& listener) {
    std::erase_if(m_touchListeners, [&](const auto& each) { return each.listener == &listener; });
}

void Input::addKeyListener(InputListener& listener) {
    // Adding again moves the listener to the end under a new ticket, so a key already being
    // dispatched passes it by.
    removeKeyListener(listener);
    m_keyListeners.push_back({++m_lastTicket, &listener});
}

void Input::removeKeyListener(const InputListener& listener) {
    std::erase_if(m_keyListeners, [&](const auto& each) { return each.listener == &listener; });
}

void Input::removeTiltListener(const InputListener& listener) {
    if (m_tiltListener == &listener)
        m_tiltListener = nullptr;
}

const Input::Registration* Input::find(const Registrations& list, Ticket ticket) {
    const auto found = std::ranges::find(list, ticket, &Registration::ticket);
    return found == list.end() ? nullptr : &*found;
}

Input::Finger* Input::findFinger(int id) {
    const auto found =
        std::ranges::find(m_fingers, id, [](const Finger& each) { return each.touch.id; });
    return found == m_fingers.end() ? nullptr : &*found;
}

void Input::dispatchTouch(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Began) {
        follow(phase, touch);
        return;
    }
    // A finger that lands twice was lifted unseen.
    if (const Finger* lost = findFinger(touch.id))
        follow(TouchPhase::Cancelled, Touch(lost->touch));
    begin(touch);
}

void Input::begin(const Touch& touch) {
    Finger finger{touch, {}};
    for (const Registration& each : Registrations(m_touchListeners)) {
        // A listener removed by an earlier callback may be gone, so its pointer must not be
        // touched before this check.
        if (!find(m_touchListeners, each.ticket))
            continue;
        const Ptr<Object> alive = keepAlive(each.listener);
        if (each.role == TouchRole::Watch)
            each.listener->touchWatched(TouchPhase::Began, touch);
        else if (!each.listener->touchBegan(touch))
            continue;
        finger.followers.push_back(each.ticket);
        if (each.role == TouchRole::Swallow)
            break;
    }
    // A finger that nobody claimed is kept as well, with no followers, and its later phases reach
    // no one.
    m_fingers.push_back(std::move(finger));
}

void Input::follow(TouchPhase phase, const Touch& touch) {
    Finger* finger = findFinger(touch.id);
    if (!finger)
        return;
    finger->touch = touch;
    // Copied because the finger is erased next, and because callbacks may change the list of
    // fingers.
    const std::vector<Ticket> followers = finger->followers;
    // An ended or cancelled finger goes before anyone is told, so a callback that calls
    // cancelTouches does not cancel it a second time.
    if (phase != TouchPhase::Moved)
        std::erase_if(m_fingers, [&](const Finger& each) { return each.touch.id == touch.id; });

    for (const Ticket ticket : followers) {
        const Registration* follower = find(m_touchListeners, ticket);
        if (!follower)
            continue;
        InputListener* listener = follower->listener;
        const Ptr<Object> alive = keepAlive(listener);
        if (follower->role == TouchRole::Watch)
            listener->touchWatched(phase, touch);
        else if (phase == TouchPhase::Moved)
            listener->touchMoved(touch);
        else if (phase == TouchPhase::Ended)
            listener->touchEnded(touch);
        else
            listener->touchCancelled(touch);
    }
}

void Input::cancelTouches() {
    // Each pass erases the front finger, which ends the loop. The touch is copied because follow
    // erases the finger that holds it.
    while (!m_fingers.empty())
        follow(TouchPhase::Cancelled, Touch(m_fingers.front().touch));
}

void Input::dispatchKey(Key key) {
    for (const Registration& each : Registrations(m_keyListeners)) {
        if (find(m_keyListeners, each.ticket)) {
            const Ptr<Object> alive = keepAlive(each.listener);
            each.listener->keyPressed(key);
        }
    }
}

void Input::dispatchTilt(const Tilt& tilt) {
    if (m_tiltListener) {
        // Holds the listener until tilted returns, even if the call drops its last other
        // reference.
        const Ptr<Object> alive = keepAlive(m_tiltListener);
        m_tiltListener->tilted(tilt);
    }
}

} // namespace engine
