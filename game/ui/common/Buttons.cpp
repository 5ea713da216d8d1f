/*
 * Prepares buttons from a look and a feel. The `addButton` here makes the button and runs
 * `initButton` on it, then leaves the handler and the placing to the template overload.
 */
#include "game/ui/common/Buttons.h"

#include "engine/actions/Actions.h"

void swallowTouches(qel::CInputNode& node) {
    node.setTouchEnabled(true);
    node.setTouchMode(qel::TouchMode::Swallow);
}

bool initButton(qel::CButton& button, const ButtonLook& look) {
    const ButtonFeel& feel = look.feel;
    // `kBriskButton` swells to 1.1 in 0.05 seconds and shrinks back to 1.0 in as long.
    return button.init(look.normal, look.touched, look.title, feel.sound,
                       engine::act::scaleTo(feel.swellSeconds, feel.pressedScale),
                       engine::act::scaleTo(feel.swellSeconds, feel.restingScale));
}

qel::CButton* addButton(engine::Node* parent, const ButtonLook& look, engine::Vec2 position,
                        const TapHandler& onTap, int zOrder) {
    auto* button = engine::make<qel::CButton>();
    initButton(*button, look);
    return addButton(parent, button, position, onTap, zOrder);
}
