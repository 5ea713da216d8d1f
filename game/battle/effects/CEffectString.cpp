/*
 * Floats a number away from a point and then recycles itself. The sprite stays at the point while
 * the label inside it moves, so each run can start from the label's origin. The motion is chosen
 * by type and built once in init, and reset runs it on the label.
 */
#include "game/battle/effects/CEffectString.h"

#include "engine/actions/Actions.h"
#include "libQel/action/COpacity.h"

namespace act = engine::act;

namespace {

constexpr float kFadeSeconds = 0.5f;

engine::Action* fadeAway(engine::Action* move) {
    return act::together({act::scaleTo(kFadeSeconds, 1.2f), move, act::fadeOut(kFadeSeconds)});
}

engine::Action* rise() {
    return act::sequence({act::wait(0.08f), act::moveBy(0.3f, {0.0f, 30.0f}),
                          fadeAway(act::moveBy(kFadeSeconds, {0.0f, 50.0f}))});
}

engine::Action* toss() {
    // Ends 160 points to the left of the start and 130 below it: up 50, then down 180.
    return act::sequence(
        {act::easeExponentialOut(act::moveBy(0.5f, {-80.0f, 50.0f})),
         fadeAway(act::easeExponentialIn(act::moveBy(kFadeSeconds, {-80.0f, -180.0f})))});
}

} // namespace

bool CEffectString::init(const CDataEffectString& row) {
    // No picture of its own, not even a clear one: the numbers then share one draw call.
    constexpr engine::Size kHolderSize{8.0f, 8.0f};
    if (!initHidden(""))
        return false;
    setContentSize(kHolderSize);
    m_type = row.type;
    m_pLabel = engine::BitmapLabel::create("", "font/num_gold.fnt");
    addChild(m_pLabel);
    // The first steps undo the previous run, which left the label enlarged, moved and transparent.
    m_pMotion =
        act::sequence({act::scaleTo(0.01f, 1.0f), act::place({}), qel::COpacity::create(255),
                       m_type == effect::kMonsterGold.type ? rise() : toss(), recycling()});
    return true;
}

void CEffectString::reset(engine::Vec2 point, const std::string& text) {
    activate();
    setVisible(true);
    setPosition(point);
    m_pLabel->setText(text);
    m_pLabel->runAction(m_pMotion);
}
