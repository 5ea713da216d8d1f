/*
 * Builds the action of a riding effect by its type: burning plays once and hides, the others
 * repeat until stopped. A reset leaves the effect in use but hidden, and run then shows and plays
 * it.
 */
#include "game/battle/effects/CEffectFollow.h"

#include "engine/actions/Actions.h"
#include "libQel/action/COpacity.h"
#include "libQel/common/CRandom.h"

namespace act = engine::act;

namespace {

/// Each glint keeps a pause of its own, so that the items of a level do not blink in step.
engine::Action* glint(engine::Action* frames) {
    constexpr float kShortestPauseSeconds = 1.0f;
    constexpr float kLongestPauseSeconds = 3.0f;
    constexpr float kFadeSeconds = 1.0f;
    const float pause = qel::CRandom::get(kShortestPauseSeconds, kLongestPauseSeconds);
    // Each round ends faded out, so the opacity has to be restored before the frames play again.
    return act::sequence(
        {act::wait(pause), qel::COpacity::create(255), frames, act::fadeOut(kFadeSeconds)});
}

engine::Action* actionOf(const CDataEffectFollow& row) {
    // Hiding does not recycle: the effect stays with its holder, who may run it again.
    if (row.type == effect::kBurning.type)
        return act::sequence({row.animate(), act::hide()});
    return act::forever(row.type == effect::kLight.type ? glint(row.animate()) : row.animate());
}

} // namespace

bool CEffectFollow::init(const CDataEffectFollow& row) {
    m_type = row.type;
    if (m_type == effect::kBurning.type)
        setAnchor({0.5f, 0.0f});
    return initHidden("effect_blank1.png", actionOf(row));
}

void CEffectFollow::reset() {
    activate();
    stop();
    setScale(1.0f);
}

void CEffectFollow::run() {
    setVisible(true);
    play();
}
