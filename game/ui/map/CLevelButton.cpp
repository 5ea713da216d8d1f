/*
 * Makes one level's button on the map and redraws it from the player's saved progress. init builds
 * all the parts once, and refresh then only changes frames, visibility and the marker, both at the
 * end of init and on each entry. The level's own data says where things go, while CDataUser says
 * whether it is locked, what was earned and which level is the furthest. Taps come from the inner
 * button and are passed to the outside listener only when the level may be opened.
 */
#include "game/ui/map/CLevelButton.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/map/MapScenery.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

/// What a level looks like until it is won.
struct Lock {
    const char* frame;
    Vec2 numberPlace;
};

constexpr Lock kPlainLock{"share_088.png", {67, 38}};
constexpr Lock kBossLock{"share_192.png", {107, 48}};

constexpr Vec2 kButtonPlace{150, 100};
constexpr ButtonFeel kLevelFeel{sound::kButton, kBriskButton.swellSeconds, 1.05f};
/// On the cup.
constexpr std::array<Vec2, kMaxLevelStars> kStarPlaces{{{7, 78}, {33, 85}, {57, 78}}};
/// On the button.
constexpr Vec2 kMarkerPlace{52, 110};
constexpr Vec2 kMarkerBob{0, 10};
constexpr float kBobSeconds = 0.5f;

const Lock& lockOf(const CDataLevel& level) {
    return level.getIsBossLevel() ? kBossLock : kPlainLock;
}

} // namespace

Vec2 CLevelButton::placeOnMap(const CDataLevel& level) {
    // Logo positions count from the left edge of their stage: x 200 in stage 3 becomes 3840 + 200
    // = 4040 on the map.
    return level.getLogoPosition() + Vec2{static_cast<float>(mapLeftOf(level.getStage())), 0.0f};
}

bool CLevelButton::init(int stage, int level) {
    m_pLevel = CDataApp::getDataLevel(stage, level);
    // getStage and getLevel read through m_pLevel, so a button without level data must not get
    // past this point.
    if (!m_pLevel || !CSprite::init())
        return false;
    // Gives refresh() a frame to show once the level is won. The name is written into the level
    // data object, not just into this button.
    if (m_pLevel->getLogoFileName().empty())
        m_pLevel->setLogoFileName(kPlainLock.frame);
    setTag(stage);
    setSubTag(level);
    setPosition(placeOnMap(*m_pLevel));

    const Lock& lock = lockOf(*m_pLevel);
    m_pButton = addButton(this, {.normal = lock.frame, .feel = kLevelFeel}, kButtonPlace,
                          {this, &CLevelButton::onTouchLevelButton});
    // A drag that begins on a level still moves the map.
    m_pButton->setTouchMode(qel::TouchMode::Share);

    m_pNumberLabel = addLabel(m_pButton, font::kBase, lock.numberPlace);
    setLevelName(m_pNumberLabel, stage, level);
    m_pCup = addSprite(this, {}, m_pLevel->getCupPosition());
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        m_stars[i] = addSprite(m_pCup, {}, kStarPlaces[i]);
    m_pMarker = addSprite(m_pButton, "share_193.png");
    // Comes after all the parts are made, since it touches each of them, and gives the cup and the
    // stars their first frames.
    refresh();
    return true;
}

bool CLevelButton::getIsLock() const {
    return CDataUser::getLevelLock(getStage(), getLevel());
}

bool CLevelButton::isFurthest() const {
    // Both numbers count: if the furthest is level 3 of stage 2, level 3 of stage 1 doesn't match.
    return getStage() == CDataUser::getLastStage() && getLevel() == CDataUser::getLastLevel();
}

void CLevelButton::onEnter() {
    CSprite::onEnter();
    // Progress may have changed since the map was last on show, for instance after a battle.
    refresh();
}

void CLevelButton::refresh() {
    m_pButton->setNormalSpriteFrameName(getIsLock() ? lockOf(*m_pLevel).frame
                                                    : m_pLevel->getLogoFileName());
    m_pNumberLabel->setVisible(getIsLock());
    refreshBadge();
    refreshMarker();
}

void CLevelButton::refreshBadge() {
    // The stars are children of the cup, so they disappear with it while the level is locked.
    m_pCup->setVisible(!getIsLock());
    const bool hasCup = CDataUser::getLevelCup(getStage(), getLevel());
    m_pCup->setDisplayFrameName(hasCup ? "share_086.png" : "share_087.png");
    lightMarks(m_stars, CDataUser::getLevelStar(getStage(), getLevel()), kLevelStar);
}

void CLevelButton::refreshMarker() {
    // Refresh runs on every entry, perhaps in mid-bob. Without the stop and the new position, a
    // second bob would run on top of the first and the marker would wander from its place.
    m_pMarker->stopAllActions();
    m_pMarker->setPosition(kMarkerPlace);
    // Once the furthest level itself is won, no marker shows on it.
    m_pMarker->setVisible(isFurthest() && getIsLock());
    if (!m_pMarker->isVisible())
        return;
    const auto bob = [](Vec2 by) { return act::easeSineInOut(act::moveBy(kBobSeconds, by)); };
    // The moves are relative and cancel out: 10 points one way and 10 back, half a second each, so
    // the loop ends where it began.
    m_pMarker->runAction(act::forever(act::sequence({bob(kMarkerBob), bob(-kMarkerBob)})));
}

void CLevelButton::onTouchLevelButton(qel::CSprite*, const engine::Touch& touch) {
    // A locked level lets a tap through only if it is the furthest, the next one to be won.
    if (!getIsLock() || isFurthest())
        click(touch);
}
