#include "game/ui/common/Buttons.h"

#include "engine/actions/Actions.h"

bool initButton(qel::CButton& button, const ButtonLook& look) {
    constexpr float kSwollenScale = 1.1f;
    return button.init(look.normal, look.touched, look.title, look.feel.sound,
                       engine::act::scaleTo(look.feel.swellSeconds, kSwollenScale),
                       engine::act::scaleTo(look.feel.swellSeconds, 1.0f));
}

qel::CButton* addButton(engine::Node* parent, const ButtonLook& look, engine::Vec2 position,
                        const TapHandler& onTap, int zOrder) {
    auto* button = engine::make<qel::CButton>();
    initButton(*button, look);
    return addButton(parent, button, position, onTap, zOrder);
}
