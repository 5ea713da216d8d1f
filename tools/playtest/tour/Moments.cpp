/*
 * Replays one level, polling a shrinking list of conditions from a per-frame callback. Each entry
 * is acted on once, then dropped; the list carries over between battles, so later ones wait only
 * for what remains.
 */
#include "tools/playtest/tour/Moments.h"

#include "tools/playtest/campaign/Menus.h"
#include "tools/playtest/driver/Player.h"

namespace playtest::tour {

void playUntil(std::vector<Moment> moments, LevelId level, DragonId dragon, const Talent& talent) {
    constexpr int kMostBattles = 6;
    constexpr int kFramesPerLook = 4;
    const auto look = [&moments](int frame) {
        if (frame % kFramesPerLook != 0)
            return;
        // One look seizes at most one moment, the earliest in the list; others wait for a later
        // look and must still hold then.
        const auto moment = std::ranges::find_if(moments, [](auto& one) { return one.hasCome(); });
        if (moment != moments.end()) {
            moment->seize(moment->name);
            // Erased only after the call, which uses the function and name stored in this element.
            moments.erase(moment);
        }
    };
    for (int battle = 0; battle < kMostBattles; ++battle) {
        enterLevel(level, dragon);
        playBattle(talent, look);
        if (moments.empty())
            return;
        returnToMap();
    }
    throw std::runtime_error("level " + level.name() + " never brought " + moments.front().name);
}

void tapWithOtherFinger(engine::Vec2 place) {
    constexpr int kFinger = 1;
    test::press(place, kFinger);
    test::stepFrames();
    test::release(place, kFinger);
    test::stepFrames();
}

} // namespace playtest::tour
