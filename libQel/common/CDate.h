#pragma once

#include <cstdint>
#include <functional>

namespace qel {

/// The wall clock, for measuring short intervals such as the length of a swipe.
class CDate {
public:
    /// Tells the time in milliseconds.
    using Clock = std::function<std::int64_t()>;

    CDate() = delete;

    /// Milliseconds. The value wraps, so only the difference of two readings means anything.
    static std::uint32_t getTime();

    /// Replaces the system's clock, for runs on virtual time. An empty clock restores it.
    static void setClock(Clock clock);
};

} // namespace qel
