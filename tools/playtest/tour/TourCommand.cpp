/*
 * Runs a fixed table of named legs in order, or just the one picked by --only, passing one album
 * through them all. The choice comes first, so an unknown name throws before the album is
 * constructed.
 */
#include "tools/playtest/tour/TourCommand.h"

#include "tools/playtest/tour/Legs.h"

#include <cstdio>

namespace playtest {
namespace {

struct Leg {
    std::string_view name;
    void (*walk)(Album&);
};

constexpr Leg kLegs[] = {
    {"opening", tour::seeOpening},   {"edition", tour::seeEditions},
    {"dragon", tour::seeDragons},    {"map", tour::seeMap},
    {"shop", tour::seeShop},         {"achievements", tour::seeAchievements},
    {"settings", tour::seeSettings}, {"tutorial", tour::seeTutorial},
    {"pause", tour::seePause},       {"pickup", tour::seePickups},
    {"magic", tour::seeMagic},       {"victory", tour::seeVictories},
    {"defeat", tour::seeDefeats},
};

std::span<const Leg> chooseLegs(const std::optional<std::string>& only) {
    if (!only)
        return kLegs;
    // The result points into the static table, so the one-element span outlives this call.
    if (const Leg* leg = std::ranges::find(kLegs, *only, &Leg::name); leg != std::end(kLegs))
        return {leg, 1};
    std::string names;
    for (const Leg& leg : kLegs)
        names.append(" ").append(leg.name);
    throw UsageError("the legs of the tour are:" + names);
}

} // namespace

bool runTour(const Arguments& arguments) {
    const std::span<const Leg> legs = chooseLegs(arguments.text("--only"));
    Album album(arguments.operand(0), arguments.size());
    for (const Leg& leg : legs) {
        // Printing data() with %s needs a terminating zero, which holds while the names in the
        // table are string literals.
        std::printf("%s\n", leg.name.data());
        // Flushed so that the name shows before the leg starts, even if output is buffered and the
        // leg never returns.
        std::fflush(stdout);
        leg.walk(album);
        album.close();
    }
    std::printf("%d pictures are in %s\n", album.getPictureCount(), arguments.operand(0).c_str());
    return true;
}

} // namespace playtest
