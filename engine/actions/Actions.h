#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

/// The ready-made actions. Each function gives a new action from the release pool. Those that go
/// "to" somewhere set out from wherever the node is when they start, and land exactly.
namespace engine::act {

// At once.

Action* show();
Action* hide();
Action* place(Vec2 position);
/// What `function` captures is not kept alive, unless it is captured as a `Ptr`.
Action* call(std::function<void()> function);

// Over time.

Action* wait(float seconds);
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, Vec2 scale);
Action* rotateBy(float seconds, float degrees);

// On a `ColorNode`; they leave other nodes alone.

/// From clear to solid, whatever the opacity was.
Action* fadeIn(float seconds);
/// From solid to clear, whatever the opacity was.
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Rgb color);

/// Shows the named frames on a `Sprite`, one after the other; the last one stays.
Action* animate(const std::vector<std::string>& frameNames, float secondsPerFrame);

// On a `ProgressBar`.

Action* progressTo(float seconds, float percent);
Action* progressFromTo(float seconds, float fromPercent, float toPercent);

// Made of others. A null part is left out.

/// One after the other. A long frame skips none of them.
Action* sequence(const std::vector<Action*>& parts);
/// All at once, for as long as the longest takes.
Action* together(const std::vector<Action*>& parts);
/// Again and again. It has no end, so it cannot be a part of another action.
Action* forever(Action* action);

// Easing: the same action at another pace.

/// Progress to the power of `rate`.
Action* easeIn(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
/// Overshoots once and comes back.
Action* easeBackOut(Action* action);
/// Overshoots and swings to rest; `period` is one swing's share of the duration.
Action* easeElasticOut(Action* action, float period = 0.3f);

} // namespace engine::act
