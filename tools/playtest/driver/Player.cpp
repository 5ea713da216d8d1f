/*
 * Walks the scene in drawing order and builds searches, measurements and taps on that walk. The
 * searches share `nodesInView`, so they agree on what is in view, and the last match is the
 * frontmost. Taps are real touches at the middle of the node found.
 */
#include "tools/playtest/driver/Player.h"

#include "engine/text/BitmapLabel.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace playtest {
namespace {

using engine::Director;
using engine::Node;
using engine::Rect;
using engine::Sprite;

bool isOnScreen(const Node& node) {
    const Rect screen = Rect::at({}, Director::get().getView().getScreenSize());
    return node.getContentSize() == engine::Size{} || ownBoundsOf(node).intersects(screen);
}

// Depth first: children with negative depth, the node itself, then the other children, so depths
// -1, 0 and 2 give -1, node, 0, 2. This relies on the children being sorted by depth. An invisible
// node hides all it holds, while one that is merely off the screen still has its children
// searched.
void collect(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible())
        return;
    const std::vector<Node*>& children = node.getChildrenByDepth();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        collect(**child, found);
    if (isOnScreen(node))
        found.push_back(&node);
    for (; child != children.end(); ++child)
        collect(**child, found);
}

} // namespace

std::vector<Node*> nodesInView(Node* within) {
    std::vector<Node*> found;
    if (Node* root = within ? within : Director::get().getRunningScene())
        collect(*root, found);
    return found;
}

std::vector<Sprite*> findPictures(const std::string& frame, Node* within) {
    // An unknown name is the caller's mistake and throws. A known frame that no sprite shows gives
    // an empty list.
    const engine::SpriteFrame* wanted = engine::FrameCache::get().find(frame);
    if (!wanted)
        throw std::runtime_error("no frame is named " + frame);
    std::vector<Sprite*> found = findAll<Sprite>(within);
    std::erase_if(found, [&](const Sprite* sprite) {
        return sprite->getTexture() != wanted->texture || sprite->getTextureRect() != wanted->rect;
    });
    return found;
}

Sprite* findPicture(const std::string& frame, Node* within) {
    const std::vector<Sprite*> found = findPictures(frame, within);
    return found.empty() ? nullptr : found.back();
}

std::vector<std::string> textsInView(Node* within) {
    std::vector<std::string> texts;
    for (const auto* label : findAll<engine::BitmapLabel>(within))
        texts.push_back(label->getText());
    return texts;
}

engine::Vec2 placeOf(const Node& node) {
    return node.toWorld(node.getContentSize().center());
}

Rect ownBoundsOf(const Node& node) {
    return node.getWorldTransform().boundsOf(Rect::at({}, node.getContentSize()));
}

Rect boundsOf(Node& node) {
    std::optional<Rect> bounds;
    for (const Node* each : nodesInView(&node)) {
        // A node without a size covers nothing, yet its position would stretch the rectangle.
        if (each->getContentSize() == engine::Size{})
            continue;
        const Rect own = ownBoundsOf(*each);
        if (!bounds) {
            bounds = own;
            continue;
        }
        // The edges are joined first and turned into a size afterwards: 10 to 30 joined with 20 to
        // 50 gives x = 10 and width 40.
        const float left = std::min(bounds->x, own.x);
        const float bottom = std::min(bounds->y, own.y);
        bounds = Rect{left, bottom, std::max(bounds->maxX(), own.maxX()) - left,
                      std::max(bounds->maxY(), own.maxY()) - bottom};
    }
    return bounds.value_or(Rect{});
}

void tapNode(const Node* node) {
    if (!node)
        throw std::runtime_error("there is nothing to tap");
    test::tap(placeOf(*node));
}

void tapPicture(const std::string& frame, Node* within) {
    const Sprite* picture = findPicture(frame, within);
    if (!picture)
        throw std::runtime_error(frame + " is not in view");
    tapNode(picture);
}

void waitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    // Checks before the first frame, so a condition that already holds costs no frame, and once
    // more after the last. Time is counted in frames run, not by a real clock.
    for (float waited = 0.0f; !condition(); waited += test::kFrameSeconds) {
        if (waited >= seconds)
            throw std::runtime_error("waited in vain for " + what);
        test::stepFrames();
    }
}

} // namespace playtest
