/*
 * Prepares a flame that plays its 14 frames once and hides, yet stays in use until its holder
 * recycles it.
 */
#include "game/battle/effects/CBurning.h"

#include "engine/actions/Actions.h"
#include "game/battle/Frames.h"

namespace act = engine::act;

bool CBurning::init() {
    constexpr const char* kStem = "effect_burning_";
    constexpr int kLastFrame = 10014;
    constexpr float kFrameSeconds = 0.04f;
    // Anchored at its bottom centre, so the flame stands on its position.
    setAnchor({0.5f, 0.0f});
    engine::Action* frames = animateFrames(kStem, kFirstFrame, kLastFrame, kFrameSeconds);
    return initHidden(frameName(kStem, kFirstFrame),
                      act::sequence({act::show(), frames, act::hide()}));
}
