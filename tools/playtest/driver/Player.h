#pragma once

#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

#include <functional>
#include <typeinfo>

/// Reading the running scene as a player does, and touching what is on it. A node is in view when
/// it and all its parents are visible and some of it lies on the screen; a node with no size needs
/// only to be visible. A search given `within` looks only at that node and what it holds.
///
/// What cannot be done, such as tapping a picture that is not there, throws `std::runtime_error`.
namespace playtest {

/// Back to front.
std::vector<engine::Node*> nodesInView(engine::Node* within = nullptr);

/// Back to front.
template <class T>
std::vector<T*> findAll(engine::Node* within = nullptr) {
    std::vector<T*> found;
    for (engine::Node* node : nodesInView(within)) {
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    }
    return found;
}

/// The frontmost, or null.
template <class T>
T* find(engine::Node* within = nullptr) {
    const std::vector<T*> found = findAll<T>(within);
    return found.empty() ? nullptr : found.back();
}

/// The sprites that show the named frame, back to front.
std::vector<engine::Sprite*> findPictures(const std::string& frame, engine::Node* within = nullptr);
/// The frontmost, or null.
engine::Sprite* findPicture(const std::string& frame, engine::Node* within = nullptr);
/// What the bitmap labels say, back to front.
std::vector<std::string> textsInView(engine::Node* within = nullptr);

/// The middle of a node, in screen points.
engine::Vec2 placeOf(const engine::Node& node);
/// The screen rectangle of the node itself, without what it holds, in points.
engine::Rect ownBoundsOf(const engine::Node& node);
/// The screen rectangle that the node and all that it holds in view cover, in points. Empty for a
/// node that shows nothing.
engine::Rect boundsOf(engine::Node& node);
/// A real touch at the node's place, which goes to whatever is in the way.
void tapNode(const engine::Node* node);
void tapPicture(const std::string& frame, engine::Node* within = nullptr);

/// Runs frames until the condition holds. `what` names it in the error if it does not in time.
void waitUntil(const std::string& what, const std::function<bool()>& condition, float seconds);

/// Runs frames until a `T` is in view and the scene takes touches.
template <class T>
T* waitFor(float seconds = 5.0f) {
    const auto isReady = [] { return !engine::Director::get().isChangingScene() && find<T>(); };
    waitUntil(typeid(T).name(), isReady, seconds);
    return find<T>();
}

} // namespace playtest
