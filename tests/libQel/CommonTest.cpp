/*
 * Checks the toolkit's helpers for screen layout, random numbers, time and names against values
 * worked out by hand or by the C library. The screen, the generator and the clock are global
 * state, so each test sets what it needs before reading it.
 */
#include "libQel/common/CDate.h"
#include "libQel/common/CRandom.h"
#include "libQel/common/CString.h"
#include "libQel/common/Screen.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace qel {
namespace {

using engine::Size;
using engine::Vec2;
using testing::ElementsAre;

TEST(Screen, KeepsOneSideOfTheDesignAndFollowsTheFramesAspect) {
    const struct {
        Size frame;
        ScreenFit fit;
        Vec2 screen, offset, scale;
    } cases[] = {
        {{1280, 720}, ScreenFit::Height, {1137.78f, 640}, {88.89f, 0}, {1.1852f, 1}},
        {{1280, 720}, ScreenFit::Width, {960, 540}, {0, -50}, {1, 0.84375f}},
        {{1024, 768}, ScreenFit::Height, {853.33f, 640}, {-53.33f, 0}, {0.8889f, 1}},
    };
    for (const auto& [frame, fit, screen, offset, scale] : cases) {
        init_screen_size(frame, {960, 640}, fit);
        EXPECT_LT(PointRightTop.distanceTo(screen), 0.01f);
        EXPECT_LT(PointDesignOffsetScreen.distanceTo(offset), 0.01f);
        EXPECT_LT(PointDesignScaleScreen.distanceTo(scale), 0.0001f);
        EXPECT_LT(offsetToScreen({480, 320}).distanceTo(PointCenter), 0.01f);
        EXPECT_LT(scaleToScreen({480, 640}).distanceTo(PointMidTop), 0.01f);
    }
}

TEST(Random, ASeedGivesTheSequenceOfTheCLibraryWhateverElseDrawsFromIt) {
    constexpr std::uint32_t kSeed = 0x12345678;
    CRandom::seed(kSeed);
    srand48(kSeed);
    // Both generators are drawn from in turn, so the values only agree if CRandom keeps a state of
    // its own.
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(CRandom::get(0.0f, 1.0f), static_cast<float>(lrand48()) * 0x1p-31f);
}

TEST(Random, RangesExcludeTheirLargerBound) {
    const auto valuesOf = [](auto draw) {
        std::set<int> values;
        for (int count = 0; count < 500; ++count)
            values.insert(draw());
        return values;
    };
    CRandom::seed(1);
    // The bounds may come in either order, and equal bounds give that value.
    EXPECT_THAT(valuesOf([] { return CRandom::get(5, 2); }), ElementsAre(2, 3, 4));
    EXPECT_THAT(valuesOf([] { return CRandom::get(3, 3); }), ElementsAre(3));
    // With these bounds -2 does not turn up either.
    EXPECT_THAT(valuesOf([] { return CRandom::get(-2, 2); }), ElementsAre(-1, 0, 1));
    EXPECT_THAT(valuesOf(CRandom::getSign), ElementsAre(-1, 1));
    // Up here single precision rounds half of all draws to the bound.
    EXPECT_THAT(valuesOf([] { return CRandom::get(1 << 23, (1 << 23) + 1); }),
                ElementsAre(1 << 23));
}

TEST(Date, AnIntervalSurvivesTheWrap) {
    // Ten before 2^32, so 25 later the 32-bit time has wrapped to 15. Unsigned subtraction still
    // yields 25.
    std::int64_t now = (std::int64_t{1} << 32) - 10;
    CDate::setClock([&now] { return now; });
    const auto start = CDate::getTime();
    now += 25;
    EXPECT_EQ(CDate::getTime() - start, 25u);
    // The clock refers to a local variable and must be taken out before the test returns.
    CDate::setClock({});
}

TEST(String, OnlyNegativeNumbersAreLeftOutOfAFileName) {
    EXPECT_EQ(CString::getFileName("p", ".png", "_", -1, -1), "p.png");
    EXPECT_EQ(CString::getFileName("p", ".png", "_", -1, 3), "p_3.png");
    // Zero is a real number here and stays in the name.
    EXPECT_EQ(CString::getFileName("p", ".png", "_", 0, 0), "p_0_0.png");
    EXPECT_EQ(CString::intToKey(-1, 2), "-1_2");
}

} // namespace
} // namespace qel
