/*
 * Plays the opening crest with sprites that are all added at once, hidden, and then run on their
 * own delays. addActor gives each a wait, a show and its part, so the pieces keep in step through
 * the time constants alone. The longest part ends after 3.8 seconds.
 */
#include "game/ui/logo/CLogoAnimation.h"

#include "game/platform/CSoundFactory.h"
#include "game/ui/common/Placing.h"
#include "libQel/action/CCallDelay.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

/// One half of a part of the crest, and its flight in design points.
struct Half {
    const char* frame;
    bool isMirrored;
    Vec2 from;
    Vec2 to;
};

// Each part is a pair made from one image, the right half being mirrored. The pairs fly in from
// the top, the sides and the bottom.
constexpr Half kHalves[] = {
    {"logo_3.png", false, {-119, 1011}, {432, 472}},
    {"logo_3.png", true, {1055, 1011}, {528, 472}},
    {"logo_4.png", false, {-229, 391}, {408, 388}},
    {"logo_4.png", true, {1228, 391}, {552, 389}},
    {"logo_5.png", false, {-225, -150}, {434.3f, 340}},
    {"logo_5.png", true, {1236, -150}, {525.5f, 340}},
};

constexpr float kFlightSeconds = 0.25f;
// The halves land at 0.25 and hide at 0.75 seconds, by which time the horns and the crest have
// begun to fade in, so no gap shows between them.
constexpr float kJoinedSeconds = 0.5f;
/// From the start, when the joined halves begin to glow and when they ring out.
constexpr float kGlowSeconds = 0.5f;
constexpr float kRingSeconds = 0.6f;

/// A sprite that stays hidden for `delay` seconds and then acts its part.
qel::CSprite* addActor(engine::Node* stage, const char* frame, Vec2 place, float delay,
                       const std::vector<engine::Action*>& part) {
    qel::CSprite* actor = addSprite(stage, frame, offsetToScreen(place));
    actor->setVisible(false);
    actor->runAction(act::sequence({act::wait(delay), act::show(), act::sequence(part)}));
    return actor;
}

} // namespace

bool CLogoAnimation::init() {
    addCrest();
    addFlash();
    addHalves();
    addHorns();
    runAction(qel::CCallDelay::create(kRingSeconds, this, &CLogoAnimation::playLogoSound));
    return true;
}

void CLogoAnimation::addCrest() {
    // Ends at 0.6 + 1.0 + 1.5 + 0.5 = 3.6 seconds; the sprite below ends at 0.5 + 0.5 + 2.0 + 0.8
    // = 3.8.
    addActor(this, "logo_1.png", {505, 381}, kRingSeconds,
             {act::fadeIn(1.0f), act::wait(1.5f), act::fadeOut(0.5f)});
    addActor(this, "logo_2.png", {480, 190}, kGlowSeconds,
             {act::fadeIn(0.5f), act::wait(2.0f), act::fadeOut(0.8f)});
}

void CLogoAnimation::addFlash() {
    // The extra hundredth starts the flash just after the crest. Its fade ends at 1.21 seconds,
    // before the growth does, so the rest of the growth is unseen.
    addActor(this, "logo_7.png", {480, 420}, kRingSeconds + 0.01f,
             {act::fadeIn(0.1f), act::wait(0.2f),
              act::together({act::scaleTo(1.0f, 1.5f), act::fadeOut(0.3f)})});
}

void CLogoAnimation::addHalves() {
    for (const Half& half : kHalves) {
        addActor(this, half.frame, half.from, 0.0f,
                 {act::moveTo(kFlightSeconds, offsetToScreen(half.to)), act::wait(kJoinedSeconds),
                  act::hide()})
            ->setFlippedX(half.isMirrored);
    }
}

void CLogoAnimation::addHorns() {
    for (const bool isRight : {false, true}) {
        addActor(this, "logo_6.png", {isRight ? 569.0f : 391.0f, 496}, kGlowSeconds,
                 {act::fadeIn(0.5f), act::wait(0.01f), act::hide()})
            ->setFlippedX(isRight);
    }
}

void CLogoAnimation::playLogoSound() {
    CSoundFactory::playEffect(sound::kLogo);
}
