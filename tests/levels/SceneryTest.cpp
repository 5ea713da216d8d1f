// What a level's props must do for the player, whoever lays them out.

#include "engine/render/FrameCache.h"
#include "libQel/common/CString.h"
#include "tests/support/FreshPlayer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Rect;
using engine::Vec2;
using Props = std::vector<const CDataProps*>;

constexpr int kStagesWithContent = 3;
// The background quarters that LevelsTest expects at the head of the back props.
constexpr int kQuarterCount = 4;
constexpr int kGroundPatchZ = 100;
constexpr float kTallHeight = 95;
/// Roads run under a walker's feet, which are below its place on the path.
constexpr Vec2 kToTheFeet{0, -20};
// How far apart paths are sampled. The hiding test also adds it up as distance walked.
constexpr float kPathStep = 10;

// A new road picture has to be listed here, or the ground it covers counts as bare.
const std::set kRoadTypes{10001, 10002, 10003, 20019, 30004, 30010,
                          30015, 30016, 30017, 30018, 30036};

// Types 11000 to 11999, which by the numbering of props all belong to stage 1.
bool isGroundPatch(const CDataProps& prop) {
    return prop.getType() / 1000 == 11;
}

/// Where a picture shows when centred on a place; empty if there is no such picture.
Rect boxOf(const std::string& sheet, int type, Vec2 place) {
    // Half the full size back from the place is the corner of the untrimmed box, and the trim
    // leads from there to the visible part. A 60x40 box centred on (100, 100) has its corner at
    // (70, 80); a trim of (40, 20) moves it to (110, 100).
    const auto* frame = engine::FrameCache::get().find(sheet + '_' + std::to_string(type) + ".png");
    return frame ? Rect::at(place - frame->fullSize.center() + frame->trim, frame->rect.size())
                 : Rect{};
}

Rect boxOf(const CDataProps& prop) {
    return boxOf("prop", prop.getType(), prop.getPosition());
}

std::string describe(const CDataProps& prop) {
    return testing::PrintToString(
        std::tuple(prop.getType(), prop.getPosition().x, prop.getPosition().y));
}

/// One level as a designer sees it: its props but the quarters, and where its monsters tread.
struct Battlefield {
    // Keeps a reference to the level and pointers to its props, so the level must outlive this
    // object. The name is read through the level member, which is declared first and therefore set
    // first.
    explicit Battlefield(const CDataLevel& record)
        : level(record), name(qel::CString::intToKey(level.getStage(), level.getLevel())) {
        for (const auto& prop : level.getDataPropsArrayBack())
            back.push_back(&*prop);
        // Needs at least four back props, the quarters, to be there.
        back.erase(back.begin(), back.begin() + kQuarterCount);
        for (const auto& prop : level.getDataPropsArrayFront())
            front.push_back(&*prop);
        all = back;
        all.insert(all.end(), front.begin(), front.end());
        for (const auto& [key, points] : level.getDataWayPointArray()) {
            // Keys ending in a digit are the ground paths. Those ending in a letter fly and need
            // no road.
            if (std::isdigit(key.back()))
                walks[key] = stepsToTheDragon(points);
        }
    }

    // Samples a path every 10 points and starts afresh at each corner, so a leg of 25 gives steps
    // at 0, 10 and 20. Two equal points in a row add no step.
    static std::vector<Vec2> stepsToTheDragon(const WayPoints& points) {
        std::vector<Vec2> steps;
        // The dragon's place has to be on the path exactly, as nothing else ends this loop. It is
        // the design position, so the levels must be loaded without a sideways shift. What follows
        // it on the path is left out.
        for (auto from = points.begin(); *from != kDragonDesignPosition; ++from) {
            const Vec2 way = from[1] - *from;
            for (float walked = 0; walked < way.length(); walked += kPathStep)
                steps.push_back(*from + way.unit() * walked);
        }
        return steps;
    }

    const CDataLevel& level;
    std::string name;
    Props back, front, all;
    std::map<std::string, std::vector<Vec2>> walks;
};

struct Scenery : testing::Test {
    void SetUp() override {
        // Without these sheets boxOf would find no pictures and return empty boxes, so a failure
        // here stops the test before its body.
        ASSERT_TRUE(engine::FrameCache::get().addSheet("image/prop.plist"));
        ASSERT_TRUE(engine::FrameCache::get().addSheet("image/item.plist"));
    }

    static void forEachField(const std::function<void(const Battlefield&)>& check) {
        // One index runs through all stages: with twelve levels to a stage, 13 gives stage 13 / 12
        // + 1 = 2 and level 13 % 12 + 1 = 2.
        for (int index = 0; index < kStagesWithContent * kLevelsPerStage; ++index) {
            const Battlefield field(
                *CDataApp::getDataLevel(index / kLevelsPerStage + 1, index % kLevelsPerStage + 1));
            SCOPED_TRACE("level " + field.name);
            check(field);
        }
    }

    test::FreshPlayer player;
    Rect screen = Rect::at({}, test::kDesignSize);
};

TEST_F(Scenery, EveryPropAndItemHasAPictureOfItsOwnStage) {
    forEachField([](const Battlefield& field) {
        for (const CDataProps* prop : field.all) {
            // A prop's type starts with its stage: 20019 / 10000 = 2.
            EXPECT_EQ(prop->getType() / 10000, field.level.getStage()) << describe(*prop);
            EXPECT_GT(boxOf(*prop).width, 0) << describe(*prop);
        }
        for (const auto& item : field.level.getDataItemArrayFront())
            EXPECT_GT(boxOf("item", item->getType(), {}).width, 0) << item->getType();
    });
}

TEST_F(Scenery, RowsRunFromTheTopDownAndOnlyGroundPatchesLieUnderTheRoads) {
    forEachField([](const Battlefield& field) {
        int rises = 0;
        for (const Props& rows : {field.back, field.front}) {
            // Compares neighbours within one list, never the last back prop with the first front
            // one. Props at equal height are not a rise.
            for (std::size_t row = 1; row < rows.size(); ++row)
                rises += rows[row]->getPosition().y > rows[row - 1]->getPosition().y;
        }
        // Level 2_5 has exactly one prop out of order; another one there fails as well.
        EXPECT_EQ(rises, field.name == "2_5" ? 1 : 0);

        for (const CDataProps* prop : field.back) {
            const int z = prop->getZOrder();
            EXPECT_TRUE(z >= 1 && z != 10) << describe(*prop); // 10 is the quarters'.
            EXPECT_EQ(z == kGroundPatchZ, isGroundPatch(*prop)) << describe(*prop);
        }
    });
}

TEST_F(Scenery, RoadsShowWhereMonstersWalkAndNowhereElse) {
    forEachField([this](const Battlefield& field) {
        Props roads = field.back;
        std::erase_if(roads, [](auto* prop) { return !kRoadTypes.contains(prop->getType()); });
        // Starts with all the roads; those that turn out to lie near a walk are struck off below.
        std::set strays(roads.begin(), roads.end());
        for (const auto& [key, steps] : field.walks) {
            for (const Vec2 step : steps) {
                bool isPaved = false;
                for (const CDataProps* road : roads) {
                    const float distance = road->getPosition().distanceTo(step + kToTheFeet);
                    // Wider roads reach further: one 80 wide paves the feet up to 40 + 10 = 50
                    // points from its centre.
                    isPaved |= distance < boxOf(*road).width / 2 + 10;
                    // Fixed at 45 whatever the width. The loop goes on after a paved step is
                    // found, because the remaining roads still have to be struck off.
                    if (distance < 45)
                        strays.erase(road);
                }
                // Steps off the screen may be bare, since the player can't see them.
                EXPECT_TRUE(isPaved || !screen.contains(step))
                    << key << " is bare at " << step.x << ", " << step.y;
            }
        }
        for (const CDataProps* road : strays)
            EXPECT_FALSE(screen.contains(road->getPosition())) << "stray " << describe(*road);
    });
}

TEST_F(Scenery, NothingTallStandsInFrontOfAnItemOrTheDragon) {
    forEachField([](const Battlefield& field) {
        std::vector targets{Rect::around(kDragonDesignPosition, {190, 130})};
        for (const auto& item : field.level.getDataItemArrayFront())
            targets.push_back(boxOf("item", item->getType(), item->getStartPosition()));
        for (const CDataProps* prop : field.all) {
            const Rect box = boxOf(*prop);
            // Low, broad and flat props are passed over, as they can't hide much of what is behind
            // them.
            if (box.height < kTallHeight || box.width > 1.5f * box.height || isGroundPatch(*prop))
                continue;
            if (field.name == "1_1" && prop->getPosition() == Vec2{277, 517})
                continue; // The hut nestles against this maple.
            for (const Rect& target : targets) {
                const Rect shared = box.intersection(target);
                // The part of the target that is covered, not of the prop: an overlap of 40x50 on
                // a 100x100 target gives 2000 / 10000 = 0.2, which is already too much.
                const float share = shared.width * shared.height / (target.width * target.height);
                // A prop whose lower edge is higher up the screen stands behind the target and may
                // overlap it freely.
                EXPECT_TRUE(box.y > target.y || share < 0.2f) << describe(*prop);
            }
        }
    });
}

TEST_F(Scenery, TreesNeverHideAWalkerForLong) {
    forEachField([this](const Battlefield& field) {
        for (const auto& [key, steps] : field.walks) {
            float hiddenFor = 0;
            for (const Vec2 step : steps) {
                // Goes by the whole box of the picture, so gaps between leaves count as hiding
                // too.
                const auto hides = [&](auto* prop) { return boxOf(*prop).contains(step); };
                const bool isHidden =
                    screen.contains(step) && std::ranges::any_of(field.front, hides);
                // Counts one unbroken stretch; a step in the open or off the screen starts it
                // again from 0.
                hiddenFor = isHidden ? hiddenFor + kPathStep : 0;
                // Fifteen hidden steps in a row make 150 and pass, the sixteenth makes 160 and
                // fails. Being an ASSERT, it ends the level there and does not report each further
                // step.
                ASSERT_LE(hiddenFor, 150) << key << " at " << step.x << ", " << step.y;
            }
        }
    });
}

} // namespace
