#include "libQel/common/CRandom.h"

#include "libQel/common/CDate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace qel {
namespace {

/// The state of the C library's 48-bit generator. Keeping our own gives the numbers of lrand48
/// without sharing them with whatever else runs in the process.
std::optional<std::array<unsigned short, 3>> s_state;

/// From 0 to 1. Rounding to single precision can make it 1 itself.
float drawShare() {
    if (!s_state)
        CRandom::seed(CDate::getTime());
    return static_cast<float>(nrand48(s_state->data())) * 0x1p-31f;
}

} // namespace

void CRandom::seed(std::uint32_t value) {
    constexpr unsigned short kLowWord = 0x330E; // As srand48 sets it.
    s_state = {kLowWord, static_cast<unsigned short>(value),
               static_cast<unsigned short>(value >> 16)};
}

float CRandom::get(float a, float b) {
    const auto [low, high] = std::minmax(a, b);
    return std::min(drawShare() * (high - low) + low, std::nextafter(high, low));
}

int CRandom::get(int a, int b) {
    return static_cast<int>(get(static_cast<float>(a), static_cast<float>(b)));
}

unsigned CRandom::get(unsigned a, unsigned b) {
    return static_cast<unsigned>(get(static_cast<float>(a), static_cast<float>(b)));
}

int CRandom::getSign() {
    return drawShare() > 0.5f ? 1 : -1;
}

} // namespace qel
