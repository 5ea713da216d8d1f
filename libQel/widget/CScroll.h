#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/widget/CView.h"
#include "libQel/widget/Drag.h"

namespace qel {

enum class ScrollDirection { Both = 0, Horizontal = 1, Vertical = 2 };

/// A clipped view whose container follows the finger, and on release snaps back within its bounds
/// (or, scrolling both ways, to the origin). Whatever is added to it goes into the container.
/// The owner enables its touch.
class CScroll : public CClippingView<CLayer> {
public:
    static CScroll* create(engine::Size viewSize, ScrollDirection direction) {
        return engine::create<CScroll>(viewSize, direction);
    }
    bool init(engine::Size viewSize, ScrollDirection direction);

    /// Gets the scroll view and the container's new position. It does not hear the snap.
    void listenScroll(auto... listener) { m_onScroll = {listener...}; }

    CLayer* getContainer() const { return m_pContainer; }
    void setContainerSize(engine::Size size) { m_pContainer->setContentSize(size); }
    engine::Size getContainerSize() const { return m_pContainer->getContentSize(); }
    /// Kept within the bounds unless it is bounceable.
    void setContainerPosition(engine::Vec2 position);
    engine::Vec2 getContainerPosition() const { return m_pContainer->getPosition(); }
    engine::Vec2 minContainerPosition() const;
    engine::Vec2 maxContainerPosition() const { return {}; }

    void setDirection(ScrollDirection direction) { m_eDirection = direction; }
    ScrollDirection getDirection() const { return m_eDirection; }
    void setBounceable(bool isBounceable) { m_bBounceable = isBounceable; }
    bool getBounceable() const { return m_bBounceable; }

    // The three stages of a drag: it stops the snap, moves the container by each step, and snaps.
    void onScrollByDragBegan();
    void onScrollByDragMoved(engine::Vec2 from, engine::Vec2 to);
    void onScrollByDragEnded();

protected:
    void adopt(engine::Node& child) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch&) override { letGo(); }
    void touchCancelled(const engine::Touch&) override { letGo(); }

private:
    engine::Vec2 withinBounds(engine::Vec2 position) const;
    engine::Vec2 restingPlace() const;
    void letGo();

    engine::Ptr<CLayer> m_pContainer;
    engine::Ptr<engine::Action> m_pSnap;
    Listener<CScroll*, engine::Vec2> m_onScroll;
    Drag m_drag;
    ScrollDirection m_eDirection = ScrollDirection::Both;
    bool m_bBounceable = true;
};

} // namespace qel
