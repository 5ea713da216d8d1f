#pragma once

#include "engine/actions/Actions.h"
#include "libQel/base/CInputNode.h"
#include "libQel/base/Listener.h"

namespace qel {

/// An action that makes its node visible and then plays `action`, which may be null.
inline engine::Action* showThen(engine::Action* action) {
    return engine::act::sequence({engine::act::show(), action});
}

/// An action that plays `action`, which may be null, and then makes its node invisible.
inline engine::Action* thenHide(engine::Action* action) {
    return engine::act::sequence({action, engine::act::hide()});
}

/// What the toolkit's sprite, layer and colour layer add to the engine's node `Base`: listeners,
/// showing and hiding, and pausing a subtree. `Self` is the sender that the listeners get.
///
/// Every `listen...` takes a target and a member function, or a lambda, in place of the listener
/// it had; with no arguments it unsets it.
template <class Self, class Base>
class CBaseNode : public Base, public CInputNode {
public:
    using TouchHandler = Listener<Self*, const engine::Touch&>;
    using SenderHandler = Listener<Self*>;

    /// A click.
    void listenTouch(auto... listener) { m_onClick = {listener...}; }
    void listenTouchBegan(auto... listener) { m_onTouchBegan = {listener...}; }
    void listenTouchMoved(auto... listener) { m_onTouchMoved = {listener...}; }
    void listenTouchEnded(auto... listener) { m_onTouchEnded = {listener...}; }
    void listenTouchCancelled(auto... listener) { m_onTouchCancelled = {listener...}; }
    /// Called at once, before the show action has played. Likewise `listenHide`.
    void listenShow(auto... listener) { m_onShow = {listener...}; }
    void listenHide(auto... listener) { m_onHide = {listener...}; }
    /// Called after every `setPosition`.
    void listenMoved(auto... listener) { m_onMoved = {listener...}; }

    void setShowAction(engine::Action* action) { m_pShowAction = showThen(action); }
    void setHideAction(engine::Action* action) { m_pHideAction = thenHide(action); }

    /// Visibility changes only through the show and hide actions, so not before their next step,
    /// and never on a node that has none.
    virtual void show() {
        switchAction(m_pHideAction, m_pShowAction);
        m_bIsShow = true;
        m_onShow(self());
    }
    virtual void hide() {
        switchAction(m_pShowAction, m_pHideAction);
        m_bIsShow = false;
        m_onHide(self());
    }
    virtual void toggle() { m_bIsShow ? hide() : show(); }
    /// Whether `show` came after the last `hide`. It says nothing of visibility.
    bool getIsShow() const { return m_bIsShow; }

    /// The actions and schedules of the node and of everything now below it.
    virtual void pause() { pause(this); }
    virtual void resume() { resume(this); }
    static void pause(engine::Node* root) { setTreePaused(*root, true); }
    static void resume(engine::Node* root) { setTreePaused(*root, false); }

    void setPosition(engine::Vec2 position) override {
        Base::setPosition(position);
        m_onMoved(self());
    }

    void onExit() override {
        stopInput();
        Base::onExit();
    }

protected:
    explicit CBaseNode(Kind kind) : CInputNode(*this, kind) {}

    void adopt(engine::Node& child) override {
        Base::adopt(child);
        handPriorityTo(child);
    }

    /// These four only tell the listeners; the derived classes decide when.
    bool touchBegan(const engine::Touch& touch) override {
        m_onTouchBegan(self(), touch);
        return true;
    }
    void touchMoved(const engine::Touch& touch) override { m_onTouchMoved(self(), touch); }
    void touchEnded(const engine::Touch& touch) override { m_onTouchEnded(self(), touch); }
    void touchCancelled(const engine::Touch& touch) override { m_onTouchCancelled(self(), touch); }
    void click(const engine::Touch& touch) { m_onClick(self(), touch); }

    /// Stops one action and starts the other afresh. Either may be null.
    void switchAction(engine::Action* from, engine::Action* to) {
        if (from)
            this->stopAction(from);
        this->runAction(to);
    }

    Self* self() { return static_cast<Self*>(this); }

private:
    bool isHiding() const override { return m_pHideAction && m_pHideAction->isRunning(); }

    static void setTreePaused(engine::Node& root, bool isPaused) {
        root.setPaused(isPaused);
        for (engine::Node* child : root.getChildren())
            setTreePaused(*child, isPaused);
    }

    TouchHandler m_onClick;
    TouchHandler m_onTouchBegan;
    TouchHandler m_onTouchMoved;
    TouchHandler m_onTouchEnded;
    TouchHandler m_onTouchCancelled;
    SenderHandler m_onShow;
    SenderHandler m_onHide;
    SenderHandler m_onMoved;
    engine::Ptr<engine::Action> m_pShowAction;
    engine::Ptr<engine::Action> m_pHideAction;
    bool m_bIsShow = false;
};

} // namespace qel
