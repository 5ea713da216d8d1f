#pragma once

#include "game/platform/CSoundFactory.h"
#include "game/ui/common/Placing.h"
#include "libQel/widget/CButton.h"

/// How a button answers a finger: it sounds, and swells until it is let go.
struct ButtonFeel {
    const char* sound;
    float swellSeconds;
    float pressedScale = 1.1f;
    float restingScale = 1.0f;
};

inline constexpr ButtonFeel kBriskButton{sound::kButton, 0.05f};
inline constexpr ButtonFeel kSoftButton{sound::kButton, 0.1f};
inline constexpr ButtonFeel kSilentButton{"", 0.1f};

/// The frames of a button. An empty name stands for none.
struct ButtonLook {
    const char* normal;
    const char* touched = "";
    const char* title = "";
    ButtonFeel feel = kBriskButton;
};

/// The small green button of offers, under a title.
constexpr ButtonLook greenButton(const char* title) {
    return {"share_138.png", "share_139.png", title};
}

/// The title of a button that takes something for free.
inline constexpr const char* kClaimTitle = "ui_621.png";

/// A lambda, or `{this, &Class::method}`.
using TapHandler = qel::CSprite::TouchHandler;

/// Has a plain sprite or layer take touches, and keep them from whatever lies under it.
void swallowTouches(qel::CInputNode& node);

/// The initialiser of a class derived from the button.
bool initButton(qel::CButton& button, const ButtonLook& look);

/// Places any kind of button in `parent`. The target of `onTap` is not kept alive.
template <class Button>
Button* addButton(engine::Node* parent, Button* button, engine::Vec2 position,
                  const TapHandler& onTap, int zOrder = 0) {
    button->listenTouch(onTap);
    return addAt(parent, button, position, zOrder);
}

qel::CButton* addButton(engine::Node* parent, const ButtonLook& look, engine::Vec2 position,
                        const TapHandler& onTap, int zOrder = 0);
