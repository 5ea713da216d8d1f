/*
 * Gives milliseconds from a replaceable clock, or from the system's when none is set.
 */
#include "libQel/common/CDate.h"

#include <chrono>

namespace qel {
namespace {

CDate::Clock s_clock;

std::int64_t systemMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace

std::uint32_t CDate::getTime() {
    // The cast keeps the low 32 bits, so unsigned subtraction stays right across one wrap.
    return static_cast<std::uint32_t>(s_clock ? s_clock() : systemMilliseconds());
}

void CDate::setClock(Clock clock) {
    s_clock = std::move(clock);
}

} // namespace qel
