#pragma once

#include "engine/core/Log.h"
#include "libQel/base/CBaseNode.h"

namespace qel {

/// What the layer and the colour layer share. With its touch enabled, a layer that can be seen
/// claims every touch, wherever it lands, and each one that ends is a click. A layer that is
/// invisible when it enters the running scene registers for nothing.
template <class Self, class Base>
class CBaseLayer : public CBaseNode<Self, Base> {
    using Super = CBaseNode<Self, Base>;

public:
    void listenClickKeyBack(auto... listener) { m_onKeyBack = {listener...}; }
    void listenClickKeyMenu(auto... listener) { m_onKeyMenu = {listener...}; }

    void onEnter() override {
        this->startInput();
        Super::onEnter();
    }

protected:
    /// `logName` is a literal: the class that the log lines name.
    explicit CBaseLayer(const char* logName) : Super(CInputNode::Kind::Layer), m_logName(logName) {}

    bool touchBegan(const engine::Touch& touch) override {
        return this->checkVisible() && Super::touchBegan(touch);
    }

    void touchEnded(const engine::Touch& touch) override {
        this->click(touch);
        Super::touchEnded(touch);
    }

    void keyPressed(engine::Key key) override {
        const bool isBack = key == engine::Key::Back;
        engine::log::info("[%s::%s]", m_logName, isBack ? "keyBackClicked" : "keyMenuClicked");
        (isBack ? m_onKeyBack : m_onKeyMenu)(this->self());
    }

private:
    const char* m_logName;
    typename Super::SenderHandler m_onKeyBack;
    typename Super::SenderHandler m_onKeyMenu;
};

} // namespace qel
