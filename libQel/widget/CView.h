#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace qel {

/// Gives the toolkit node `Base` a view: a window that starts at the node's own origin.
template <class Base>
class CView : public Base {
public:
    /// It is also the content size.
    void setViewSize(engine::Size size) {
        m_viewSize = size;
        this->setContentSize(size);
    }
    engine::Size getViewSize() const { return m_viewSize; }
    /// In world points. It moves with the node, but is neither scaled nor turned.
    engine::Rect getViewRect() const { return engine::Rect::at(this->toWorld({}), m_viewSize); }

private:
    engine::Size m_viewSize;
};

/// A view that can cut off whatever is drawn outside it. Its children are drawn in the order they
/// were added, not by depth.
template <class Base>
class CClippingView : public CView<Base> {
public:
    void setClippingToBounds(bool clips) { m_bClippingToBounds = clips; }
    bool getClippingToBounds() const { return m_bClippingToBounds; }

    /// Draws the node and its children between two steps of its own: first it narrows the clip to
    /// the view (within the clip of an enclosing view, which it leaves alone if the two do not
    /// meet), and afterwards it puts back the enclosing clip, or none.
    void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override {
        const engine::Transform toWorld = parentToWorld * this->getTransform();
        const std::optional<engine::Rect> outer = list.getClip();
        const auto view = engine::Rect::at(toWorld.origin, this->getViewSize());
        if (m_bClippingToBounds && (!outer || outer->intersects(view)))
            list.setClip(outer ? outer->intersection(view) : view);
        drawInAddedOrder(list, toWorld);
        list.setClip(outer);
    }

private:
    void drawInAddedOrder(engine::DrawList& list, const engine::Transform& toWorld) {
        // By index, since the list may grow on the way.
        const auto& children = this->getChildren();
        size_t next = 0;
        const auto visitNext = [&] {
            if (const engine::Ptr<engine::Node> child = children[next++]; child->isVisible())
                child->visit(list, toWorld);
        };
        while (next < children.size() && children[next]->getZOrder() < 0)
            visitNext();
        this->draw(list, toWorld);
        while (next < children.size())
            visitNext();
    }

    bool m_bClippingToBounds = false;
};

} // namespace qel
