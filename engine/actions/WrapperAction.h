#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// The base of actions that change how one other action plays. It starts and stops the inner
/// action with itself, and a copy gets its own clone of it.
class WrapperAction : public Action {
public:
    explicit WrapperAction(Action* inner) : Action(inner->getDuration()), m_inner(inner) {}
    WrapperAction(const WrapperAction& other) : Action(other), m_inner(other.m_inner->clone()) {}

    void abandon() override {
        Action::abandon();
        m_inner->abandon();
    }

protected:
    Action& getInner() const { return *m_inner; }

    void onStart() override { m_inner->start(*getNode()); }
    void onStop(Node&) override { m_inner->stop(); }

private:
    Ptr<Action> m_inner;
};

} // namespace engine
