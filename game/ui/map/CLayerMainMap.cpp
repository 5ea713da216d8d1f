/*
 * Lays the land, the level buttons and the decorations on one wide map sprite and scrolls it by
 * the value that the slide reports. On entry the furthest level's position is turned into such a
 * value, and the slide glides there. The cloud banks hang on the layer instead of the map, so they
 * keep to the screen's edges and drift on their own in refresh. A tap that a level button passes
 * on either starts the battle or fires an event with the stars and cups needed.
 */
#include "game/ui/map/CLayerMainMap.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Placing.h"
#include "game/ui/map/CLevelButton.h"
#include "game/ui/map/MapScenery.h"
#include "libQel/base/CLayerColor.h"

namespace {

constexpr engine::Rgba kSkyColor{156, 255, 248, 255};
constexpr int kPageCount = 8;
// Equal to the 300 points by which the land's left end in MapScenery.cpp starts before the map. A
// longer pull needs a wider picture there.
constexpr float kBounceDistance = 300.0f;
/// How far from the screen's left edge the furthest level's button comes to rest.
constexpr float kFocusX = 376.0f;

/// From one piece of a cloud bank to the next.
constexpr float kCloudStep = 959.0f;
constexpr float kCloudPointsPerSecond = 20.0f;

// The map stops when its right edge meets the screen's: with four stages and a screen 1136 wide,
// 7680 - 1136 = 6544 points.
float scrollLength() {
    return kMapWidth - ScreenSize.width;
}

} // namespace

bool CLayerMainMap::init() {
    if (!CLayer::init())
        return false;
    addChild(qel::CLayerColor::create(kSkyColor));
    addSlide();
    m_pMap = addSprite(m_pSlide, {});
    addMapLand(m_pMap);
    addLevelButtons();
    addMapDecorations(m_pMap);
    addCloudBanks();
    schedule(&CLayerMainMap::refresh);
    return true;
}

void CLayerMainMap::addSlide() {
    m_pSlide = addAt(this, qel::CSlideEx::create(ScreenSize), PointCenter);
    m_pSlide->setCount(kPageCount);
    m_pSlide->setMaxDistance(scrollLength());
    m_pSlide->setBounceDistance(kBounceDistance);
    m_pSlide->setIsContinuous(true);
    m_pSlide->listenSlideRefresh(this, &CLayerMainMap::onSlideRefresh);
}

void CLayerMainMap::addLevelButtons() {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        for (int level = 1; level <= kLevelsPerStage; ++level) {
            CLevelButton* button = CLevelButton::create(stage, level);
            button->listenTouch([button] { onTouchLevelButton(*button); });
            m_pMap->addChild(button);
        }
    }
}

void CLayerMainMap::addCloudBanks() {
    for (const bool isTop : {true, false}) {
        // Each bank has three pieces, placed by their left edges at -959, 0 and 959. Together they
        // are 2877 points long, so one can leave on the right while the others still cover the
        // screen.
        for (const float x : {-kCloudStep, 0.0f, kCloudStep}) {
            qel::CSprite* cloud =
                addSprite(this, "share_085.png", {x, isTop ? ScreenSize.height : 0.0f});
            cloud->setAnchor({0.0f, isTop ? 1.0f : 0.0f});
            cloud->setFlippedY(isTop);
            // The pieces are translucent, so any overlap would show as a seam.
            cloud->setScale({kCloudStep / cloud->getContentSize().width, 1.0f});
            m_clouds.emplace_back(cloud);
        }
    }
}

void CLayerMainMap::onEnter() {
    CLayer::onEnter();
    const CDataLevel* furthest =
        CDataApp::getDataLevel(CDataUser::getLastStage(), CDataUser::getLastLevel());
    // With no data for the furthest level, the slide stays where it is.
    if (!furthest)
        return;
    const float offset = CLevelButton::placeOnMap(*furthest).x - kFocusX;
    // The slide takes a share from 0 to 1. A button at x 2000 gives 2000 - 376 = 1624, and 1624 /
    // 6544 is about 0.25. Levels near either end of the map would fall outside that range, hence
    // the clamp.
    m_pSlide->slideTo(std::clamp(offset / scrollLength(), 0.0f, 1.0f));
}

void CLayerMainMap::refresh(float seconds) {
    for (qel::CSprite* cloud : m_clouds) {
        engine::Vec2 place = cloud->getPosition();
        place.x += kCloudPointsPerSecond * seconds;
        // A piece past 1918 goes back by the length of the whole bank: from 1920 to -957.
        // Subtracting keeps the 2 points of overshoot, so the pieces stay exactly one step apart.
        if (place.x > 2.0f * kCloudStep)
            place.x -= 3.0f * kCloudStep;
        cloud->setPosition(place);
    }
}

void CLayerMainMap::onCloudMove(Node* sender) {
    engine::Vec2 place = sender->getPosition();
    if (place.x < 0.0f)
        place.x += DesignSize.width;
    else if (place.x > DesignSize.width)
        place.x -= DesignSize.width;
    sender->setPosition(place);
}

void CLayerMainMap::onSlideRefresh(float value) {
    // At 0 the map's left edge is at the screen's left edge, and at 1 the right edges meet.
    m_pMap->setPosition({-value * scrollLength(), 0.0f});
}

void CLayerMainMap::onTouchLevelButton(const CLevelButton& button) {
    const CDataLevel* level = CDataApp::getDataLevel(button.getStage(), button.getLevel());
    // Set before the check, so it is reset even when the level is then refused.
    CDataUser::setCurDragonNirvanaCount(0);
    // Both totals have to reach their limits; an equal number is enough.
    if (CDataUser::getAllStar() >= level->getUnlockStar() &&
        CDataUser::getAllCup() >= level->getUnlockCup()) {
        pushBattle(button.getStage(), button.getLevel());
        return;
    }
    qel::CEventBus::fireEvent(event::kUnlockLevel,
                              makePayload({{event::key::kUnlockStar, level->getUnlockStar()},
                                           {event::key::kUnlockCup, level->getUnlockCup()}}));
}
