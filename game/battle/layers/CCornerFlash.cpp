/*
 * Builds four mirrored copies of one picture, hidden until flash() is called. flash() shows the
 * node for three seconds while each corner runs its own flicker and fade.
 */
#include "game/battle/layers/CCornerFlash.h"

#include "engine/actions/Actions.h"
#include "libQel/action/CFadeTo.h"
#include "libQel/base/CSprite.h"
#include "libQel/common/Screen.h"

namespace act = engine::act;

namespace {

constexpr engine::Vec2 kCorners[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
constexpr float kShownSeconds = 3.0f;

// The flickers take 0.08 seconds and the fade 1.5, so a corner is done well before the whole node
// hides. The first flicker sets its own starting opacity of 255, which undoes the last fade.
engine::Action* flickerAndFade() {
    constexpr float kFlickerSeconds = 0.02f;
    constexpr float kFadeSeconds = 1.5f;
    const auto flicker = [](float from, float to) {
        return qel::CFadeTo::create(kFlickerSeconds, from, to);
    };
    return act::sequence({act::show(), flicker(255, 150), flicker(150, 255), flicker(255, 50),
                          flicker(50, 200), act::fadeOut(kFadeSeconds), act::hide()});
}

} // namespace

bool CCornerFlash::init(const std::string& picture, DrawnFor corner) {
    for (const engine::Vec2 anchor : kCorners) {
        qel::CSprite* sprite = qel::CSprite::create(picture);
        if (!sprite)
            return false;
        const bool isRight = anchor.x > 0.0f;
        sprite->setAnchor(anchor);
        sprite->setPosition(anchor * ScreenSize.toVec2());
        // Mirrors only the side the picture was not drawn for: with TopRight, the left corners are
        // flipped and the right ones are not.
        sprite->setFlippedX(isRight != (corner == DrawnFor::TopRight));
        sprite->setFlippedY(anchor.y == 0.0f);
        addChild(sprite);
    }
    setVisible(false);
    return true;
}

void CCornerFlash::flash() {
    stopEverything();
    runAction(act::sequence({act::show(), act::wait(kShownSeconds), act::hide()}));
    for (engine::Node* corner : getChildren())
        corner->runAction(flickerAndFade());
}
