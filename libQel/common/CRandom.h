#pragma once

#include <cstdint>

namespace qel {

/// The game's one source of chance, so that a run with a fixed seed repeats exactly. Unless it is
/// seeded first, it seeds itself from the clock at the first draw.
///
/// Every range includes its smaller bound and excludes its larger one; the bounds may come in
/// either order, and equal bounds give that value.
class CRandom {
public:
    CRandom() = delete;

    static void seed(std::uint32_t value);

    static float get(float a, float b);
    /// A real draw truncated toward zero, so a range across zero favours 0.
    static int get(int a, int b);
    static unsigned get(unsigned a, unsigned b);
    static int get(int n) { return get(0, n); }
    /// +1 or -1.
    static int getSign();
};

} // namespace qel
