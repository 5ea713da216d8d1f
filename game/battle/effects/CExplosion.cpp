/*
 * Plays eight frames of smoke at 0.05 seconds each, 0.4 in all, then recycles itself as the
 * action's last step. A reset marks it in use, places it and replays that action.
 */
#include "game/battle/effects/CExplosion.h"

#include "engine/actions/Actions.h"
#include "game/battle/Frames.h"

namespace act = engine::act;

bool CExplosion::init() {
    constexpr const char* kStem = "effect_yanwu_";
    constexpr int kLastFrame = 10008;
    constexpr float kFrameSeconds = 0.05f;
    engine::Action* frames = animateFrames(kStem, kFirstFrame, kLastFrame, kFrameSeconds);
    return initHidden(frameName(kStem, kFirstFrame),
                      act::sequence({act::show(), frames, recycling()}));
}

void CExplosion::reset(engine::Vec2 point) {
    activate();
    setPosition(point);
    play();
}
