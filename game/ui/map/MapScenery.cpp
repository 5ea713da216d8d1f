/*
 * Dresses the map in two steps: fixed pictures side by side for the land, then mist, a swimmer and
 * clouds at random places. Whatever moves goes through drift, which sends a node to and fro at its
 * own height. Positions are map points, so everything scrolls with the map node it is added to.
 */
#include "game/ui/map/MapScenery.h"

#include "game/ui/menu/Scenery.h"
#include "libQel/common/CRandom.h"

namespace act = engine::act;
using qel::CRandom;

namespace {

constexpr int kMapHeight = 640;
constexpr int kSeaStage = 2;
constexpr int kDesertStage = 3;
constexpr int kMistStage = 4;

/// The two narrow ends show only while the map is pulled beyond its limits.
constexpr std::pair<const char*, int> kLand[] = {
    {"image/map_1_0.jpg", -300},       {"image/map_1.jpg", mapLeftOf(1)},
    {"image/map_2.jpg", mapLeftOf(2)}, {"image/map_3.jpg", mapLeftOf(3)},
    {"image/map_4.jpg", mapLeftOf(4)}, {"image/map_4_0.jpg", kMapWidth},
};

constexpr int kWispCount = 50;
constexpr int kCloudsOfEachKind = 3;

engine::Vec2 randomPoint(int left, int right, int bottom, int top) {
    return {static_cast<float>(CRandom::get(left, right)),
            static_cast<float>(CRandom::get(bottom, top))};
}

/// To and fro for ever, each way taking its own time from the given range.
void drift(engine::Node* node, int left, int right, float minSeconds, float maxSeconds) {
    // Runs once for each way, so the two times are drawn here and then repeat for ever. The height
    // is read now, so the node must already be in place. The first trip starts somewhere in
    // between but takes the full time, so it is slower than later ones.
    const auto goTo = [&](int x) {
        return act::moveTo(CRandom::get(minSeconds, maxSeconds),
                           {static_cast<float>(x), node->getPosition().y});
    };
    node->runAction(act::forever(act::sequence({goTo(left), goTo(right)})));
}

void addMist(engine::Node* map) {
    for (int i = 0; i < kWispCount; ++i) {
        qel::CSprite* wisp = addSprite(
            map, "share_194.png", randomPoint(mapLeftOf(kMistStage), kMapWidth, 0, kMapHeight));
        // Hung by its left side, a wisp reaches from its point away from stage 3, not back over
        // it.
        wisp->setAnchor(kAnchorLeft);
        wisp->setScale(CRandom::get(0.5f, 2.0f));
        wisp->setRotation(CRandom::get(0.0f, 45.0f));
    }
}

void addSwimmer(engine::Node* map) {
    constexpr int kLeft = mapLeftOf(kSeaStage);
    // Stage 2 covers 1920 to 3840, and the swimmer turns at both of its edges.
    constexpr int kRight = kLeft + kStageMapWidth;
    drift(addSprite(map, "item_21001.png", randomPoint(kLeft, kRight, 420, 540)), kLeft, kRight,
          40.0f, 60.0f);
}

void addClouds(engine::Node* map, const char* frame, std::uint8_t opacity) {
    constexpr int kRight = mapLeftOf(kMistStage);
    for (int i = 0; i < kCloudsOfEachKind; ++i) {
        qel::CSprite* cloud = addSprite(map, frame, randomPoint(0, kRight, 120, 540));
        cloud->setOpacity(opacity);
        cloud->setScale(CRandom::get(0.8f, 1.5f));
        // Each cloud gets its own turning point between 3840 and 5760, so it crosses at least the
        // first two stages and stops short of the mist. A full trip runs at 3840 / 400 = 9.6 to
        // 5760 / 200 = 28.8 points a second.
        drift(cloud, 0, CRandom::get(mapLeftOf(kDesertStage), kRight), 200.0f, 400.0f);
    }
}

} // namespace

void addMapLand(engine::Node* map) {
    // Pictures are placed by their lower left corner, so each starts at its listed x and the
    // stages join without a gap if each is 1920 wide.
    for (const auto& [file, left] : kLand)
        addPicture(map, file, {static_cast<float>(left), 0.0f}, {0.0f, 0.0f});
}

void addMapDecorations(engine::Node* map) {
    addMist(map);
    addSwimmer(map);
    // The first kind of cloud is opaque, the second lets about a fifth of what lies behind it
    // through (200 of 255).
    addClouds(map, "share_195.png", 255);
    addClouds(map, "share_196.png", 200);
}
