#pragma once

#include "libQel/common/CRandom.h"

#include <iterator>

// The monkey's dice. They are the game's own, so one seed fixes both.

namespace playtest {

inline bool oneIn(int count) {
    return qel::CRandom::get(count) == 0;
}

/// Both ends included.
inline int between(int least, int most) {
    return qel::CRandom::get(least, most + 1);
}

/// There must be at least one.
template <class Choices>
auto anyOf(const Choices& choices) {
    return *std::next(std::begin(choices), qel::CRandom::get(static_cast<int>(std::size(choices))));
}

} // namespace playtest
