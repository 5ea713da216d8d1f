#pragma once

#include "engine/actions/Action.h"

#include <string>

/// The frames of every animation are numbered from here.
inline constexpr int kFirstFrame = 10001;

/// The picture of one frame: "effect_fog_" and 10003 give "effect_fog_10003.png".
std::string frameName(const std::string& stem, int number);

/// Shows the frames from `first` to `last`, both included, once.
engine::Action* animateFrames(const std::string& stem, int first, int last, float secondsPerFrame);
