#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

/// `value + change`, stopping at the ends of int's range where it would wrap.
constexpr int saturatingSum(int value, std::int64_t change) {
    return static_cast<int>(std::clamp<std::int64_t>(value + change, INT_MIN, INT_MAX));
}
