#pragma once

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

namespace qel {

enum class TouchMode {
    /// Registered, but claims nothing: no touch listener is ever called.
    Standard = 0,
    /// A claimed touch is hidden from everything asked later.
    Swallow = 1,
    /// Others may claim the same touch.
    Share = 2,
};

/// How a toolkit node is registered for touches, keys and tilt. The switches may be set at any
/// time; they count while the node is in the running scene.
///
/// A lower priority is asked earlier. Each toolkit node hands its toolkit children a priority 100
/// below its own, so children come before their parents; a fixed priority or a plain engine node
/// ends that chain.
class CInputNode : public engine::InputListener {
public:
    virtual void setTouchEnabled(bool isEnabled);
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_eTouchMode; }
    /// Registers afresh by the mode and the priority. Entry and the setters do so by themselves.
    void registerWithTouchDispatcher();

    /// A priority that is fixed gives way only to `force`. `isFixed` is what it is afterwards.
    void setTouchPriority(int priority, bool force = false, bool isFixed = false);
    int getTouchPriority() const { return m_iTouchPriority; }
    /// Forced. A sprite adds the offset and a layer subtracts it.
    void offsetTouchPriority(int offset, bool isFixed = false);
    void setIsTouchPriorityFixed(bool isFixed) { m_bTouchPriorityFixed = isFixed; }
    bool getIsTouchPriorityFixed() const { return m_bTouchPriorityFixed; }

    void setKeypadEnabled(bool isEnabled);
    bool isKeypadEnabled() const { return m_bKeypadEnabled; }
    void setAccelerometerEnabled(bool isEnabled);
    bool isAccelerometerEnabled() const { return m_bAccelerometerEnabled; }

    /// Whether the node and all its ancestors are visible.
    bool checkVisible() const;

protected:
    /// A layer registers for touches only if it is visible at that moment; a sprite always does.
    enum class Kind { Sprite, Layer };

    CInputNode(engine::Node& node, Kind kind) : m_node(node), m_eKind(kind) {}

    void startInput();
    void stopInput();
    void handPriorityTo(engine::Node& child) const;

    /// Whether the node or one of its ancestors is playing its hide action.
    bool checkHiding() const;
    virtual bool isHiding() const = 0;

private:
    static constexpr int kPriorityStep = 100;

    bool mayRegister() const { return m_eKind == Kind::Sprite || m_node.isVisible(); }
    void updateTouchRegistration();

    engine::Node& m_node;
    Kind m_eKind;
    TouchMode m_eTouchMode = TouchMode::Share;
    int m_iTouchPriority = 0;
    bool m_bTouchPriorityFixed = false;
    bool m_bTouchEnabled = false;
    bool m_bKeypadEnabled = false;
    bool m_bAccelerometerEnabled = false;
};

} // namespace qel
