/*
 * Lays out the achievement board: a background of two halves, the right one mirrored, a clipped
 * vertical slide over it, and a row for each listed achievement. The rows hang on one parent
 * sprite inside the slide, so addSlide has to run before addRows. The slide reports its value to
 * onSlideRefresh, which moves that parent and with it all the rows.
 */
#include "game/ui/achievements/CLayerAchievement.h"

#include "game/ui/achievements/CAchievItemBar.h"
#include "game/ui/common/Placing.h"

using engine::Vec2;

namespace {

// From the middle of the screen.
constexpr Vec2 kLeftHalfPlace{-210, -35};
constexpr Vec2 kRightHalfPlace{210, -35};
constexpr Vec2 kViewPlace{0, -53};

constexpr Vec2 kBoardScale{1.0f, 0.9f};
constexpr engine::Size kViewSize{916, 500};
// Tied to the number of rows. The first of the six stands at 442 and the last at 442 - 5 * 125 =
// -183, below the view; the full scroll of 250 lifts it to 67. Another row would need 125 more.
constexpr float kScrollDistance = 250.0f;
constexpr float kBounceDistance = 500.0f;

constexpr Vec2 kRowScale{0.9f, 0.95f};
constexpr float kFirstRowY = kViewSize.height - 58.0f;
constexpr float kRowStep = 125.0f;

} // namespace

bool CLayerAchievement::init() {
    if (!CLayer::init())
        return false;
    addBoard();
    addSlide();
    addRows();
    return true;
}

void CLayerAchievement::addBoard() {
    for (const Vec2 place : {kLeftHalfPlace, kRightHalfPlace}) {
        qel::CSprite* half = addSprite(this, "background.png", PointCenter + place);
        half->setScale(kBoardScale);
        half->setFlippedX(place == kRightHalfPlace);
    }
}

void CLayerAchievement::addSlide() {
    m_pSlide = addAt(this, qel::CSlideEx::create(kViewSize), PointCenter + kViewPlace);
    m_pSlide->setDirection(qel::Direction::Vertical);
    m_pSlide->setClippingToBounds(true);
    m_pSlide->setMaxDistance(kScrollDistance);
    m_pSlide->setBounceDistance(kBounceDistance);
    m_pSlide->setIsContinuous(true);
    m_pSlide->listenSlideRefresh(this, &CLayerAchievement::onSlideRefresh);
}

void CLayerAchievement::addRows() {
    m_pRows = addSprite(m_pSlide, {}, {kViewSize.center().x, 0.0f});
    float y = kFirstRowY;
    for (AchievType type : kListedAchievements) {
        addAt(m_pRows, CAchievItemBar::create(type), {0.0f, y})->setScale(kRowScale);
        y -= kRowStep;
    }
}

void CLayerAchievement::onEnter() {
    CLayer::onEnter();
    // The last visit may have ended in the middle of a bounce.
    m_pSlide->slideRegain();
}

void CLayerAchievement::onSlideRefresh(float value) {
    // The value is a share of the scroll distance: 0 leaves the rows at their start, and 0.5 lifts
    // them by 125, which is one row.
    m_pRows->setPosition({kViewSize.center().x, value * kScrollDistance});
}
