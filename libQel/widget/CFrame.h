#pragma once

#include "libQel/base/CSprite.h"
#include "libQel/common/Screen.h"
#include "libQel/widget/CView.h"

namespace qel {

/// A clipped view onto a screen-sized container, which only its owner moves. Whatever is added to
/// it goes into the container.
class CFrame : public CClippingView<CSprite> {
public:
    static CFrame* create(engine::Size viewSize) { return engine::create<CFrame>(viewSize); }

    bool init(engine::Size viewSize) {
        m_pContainer = CSprite::createWithContentSize(ScreenSize);
        m_pContainer->setAnchor({});
        addChild(m_pContainer);
        setViewSize(viewSize);
        setClippingToBounds(true);
        return CSprite::init();
    }

    CSprite* getContainer() const { return m_pContainer; }
    void setContainerPosition(engine::Vec2 position) { m_pContainer->setPosition(position); }
    engine::Vec2 getContainerPosition() const { return m_pContainer->getPosition(); }

protected:
    void adopt(engine::Node& child) override {
        if (&child == m_pContainer)
            CSprite::adopt(child);
        else
            m_pContainer->addChild(&child);
    }

private:
    engine::Ptr<CSprite> m_pContainer;
};

} // namespace qel
