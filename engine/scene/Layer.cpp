/*
 * Gives layers the screen's size and lets a colour layer fill its box, tinted by its parent.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The size is read once, at construction, so a layer does not follow a later `setScreenSize`.
void coverScreen(Node& node) {
    node.setContentSize(Director::get().getView().getScreenSize());
    node.setAnchor({0.5f, 0.5f});
    node.setPlacedByCorner(true);
}

} // namespace

Layer::Layer() {
    coverScreen(*this);
}

ColorLayer::ColorLayer() {
    coverScreen(*this);
}

bool ColorLayer::init(Rgba color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld) {
    list.addRect(toWorld, Rect::at({}, getContentSize()), getShownColor());
}

} // namespace engine
