#include "tools/playtest/tour/TourCommand.h"

#include "tools/playtest/tour/Legs.h"

#include <cstdio>
#include <sstream>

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

engine::Size readSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    if (!(in >> width) || in.get() != 'x' || !(in >> height) || !in.eof() || width < 1 ||
        height < 1)
        throw UsageError("a size is written like 1136x640");
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::span<const Leg> chooseLegs(const std::optional<std::string>& only) {
    if (!only)
        return kLegs;
    if (const Leg* leg = std::ranges::find(kLegs, *only, &Leg::name); leg != std::end(kLegs))
        return {leg, 1};
    std::string names;
    for (const Leg& leg : kLegs)
        names.append(" ").append(leg.name);
    throw UsageError("the legs of the tour are:" + names);
}

} // namespace

bool runTour(const Arguments& arguments) {
    const std::optional<std::string> size = arguments.text("--size");
    const std::span<const Leg> legs = chooseLegs(arguments.text("--only"));
    Album album(arguments.operand(0), size ? readSize(*size) : Setup{}.frame);
    for (const Leg& leg : legs) {
        std::printf("%s\n", leg.name.data());
        std::fflush(stdout);
        leg.walk(album);
        album.close();
    }
    std::printf("%d pictures are in %s\n", album.getPictureCount(), arguments.operand(0).c_str());
    return true;
}

} // namespace playtest
