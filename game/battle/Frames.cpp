/*
 * Builds picture names from a stem and a number, and turns a run of them into one animation, in
 * rising order.
 */
#include "game/battle/Frames.h"

#include "engine/actions/Actions.h"

std::string frameName(const std::string& stem, int number) {
    return stem + std::to_string(number) + ".png";
}

engine::Action* animateFrames(const std::string& stem, int first, int last, float secondsPerFrame) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number)
        names.push_back(frameName(stem, number));
    return engine::act::animate(names, secondsPerFrame);
}
