/*
 * Walks a monster along its record's way points and keeps its picture, its status effects and all
 * that rides on it in step. init makes the body; reset fits the same object to a record and
 * schedules refresh, which drives it until recycle parks it. Each frame the status comes first,
 * because it decides whether the monster may walk and how fast, then the walk, then the poisons. A
 * change of position reaches the riders through onMoved.
 */
#include "game/battle/monsters/CMonster.h"

#include "engine/actions/Actions.h"
#include "game/battle/Frames.h"
#include "game/battle/effects/CEffectFollow.h"
#include "game/battle/effects/CShadow.h"
#include "game/battle/monsters/MonsterKinds.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/common/CRandom.h"
#include "libQel/common/Screen.h"

using engine::Vec2;

namespace {

/// The hit circle's share of the picture.
constexpr float kShapeScale = 0.5f;
constexpr float kSmallPoisonScale = 0.5f;
constexpr Vec2 kShadowLift{0.0f, 15.0f};

std::string frameStemOf(int id) {
    return "monster_" + std::to_string(pictureOf(id)) + '_';
}

/// A path begins just off either side of the design area, and later crosses to the other side.
Vec2 drawWayPoint(bool isFirst, float currentX) {
    // Before the shift to the screen, the entry is at 480 - 520 = -40 or 480 + 520 = 1000. From
    // 1000 the next random point is at 960 - 1000 = -40, the other side.
    constexpr float kLowest = 200.0f;
    constexpr float kHighest = 640.0f;
    constexpr float kWidth = 960.0f;
    constexpr float kEntryFromCenter = 520.0f;

    const float y = qel::CRandom::get(kLowest, kHighest);
    const float x =
        isFirst ? kWidth / 2.0f + kEntryFromCenter * static_cast<float>(qel::CRandom::getSign())
                : kWidth - currentX;
    return offsetToScreen({x, y});
}

} // namespace

std::string CMonster::getFileName(int id, int frame) {
    return frameName(frameStemOf(id), frame);
}

// Takes only the first picture from the record. m_pRecord is not set before reset, so whatever
// reads it must wait until then.
bool CMonster::init(qel::CPhysicsLayer* layer, const CDataMonster& record) {
    if (!initBody(
            layer, getFileName(record.getId(), kFirstFrame),
            {kMonsterTag, Side::Foes, qel::ShapeType::Circle, {kShapeScale, kShapeScale}, {}}))
        return false;
    listenMoved(this, &CMonster::onMoved);
    return true;
}

void CMonster::reset(CDataMonster& record) {
    m_pRecord = &record;
    m_eState = MonsterState::Untouched;
    m_status = {};
    resetTarget(record.getFullHp(), record.getGold(), record.getBaseDiamont());
    m_fSpeed = record.getSpeed();

    setFrameByName(getFileName(getId(), kFirstFrame));
    setColor(engine::kWhite);
    // The hit circle is fitted to this picture, not to that of the kind it was before.
    setWidth(getContentSize().width);
    setHeight(getContentSize().height);
    setBox2dScale(kShapeScale);

    m_iWayPoint = 0;
    m_endWayPoint = getWayPointAtIndex(0).value_or(PointNull);
    launch(m_endWayPoint);
    // Has to follow launch: a random second point is mirrored from where the monster now stands.
    setNextWayPoint();

    // Forces a new animation. The last kind may have had the same frame time, and its pictures
    // would then be kept.
    m_pWalk = nullptr;
    runAnimateAction();
    schedule(&CMonster::refresh);
}

void CMonster::setEffectBurning(CEffectFollow* effect) {
    constexpr Vec2 kFlameLift{0.0f, 20.0f};
    // Placed at once, because onMoved comes only with a move and a held monster makes none.
    m_pEffectBurning = effect;
    place(effect, getBottom() + kFlameLift);
}

void CMonster::setEffectPoison(CEffectFollow* effect) {
    m_pEffectPoison = effect;
    wear(effect, kSmallPoisonScale);
}

void CMonster::setEffectPoisonSlow(CEffectFollow* effect) {
    m_pEffectPoisonSlow = effect;
    wear(effect, kSmallPoisonScale);
}

void CMonster::setEffectSpecial(CEffectFollow* effect) {
    constexpr float kSmallHaloScale = 0.7f;
    m_pEffectSpecial = effect;
    wear(effect, kSmallHaloScale);
    if (effect && isSpecialMonster(getId()))
        effect->run();
}

void CMonster::setShadow(CShadow* shadow) {
    m_pShadow = shadow;
    place(shadow, getBottom() + kShadowLift);
}

void CMonster::wear(CEffectFollow* effect, float smallScale) const {
    place(effect, getBottom());
    if (effect && isSmallMonster(getId()))
        effect->setScale(smallScale);
}

void CMonster::onMoved() {
    constexpr Vec2 kHaloOffset{0.0f, -10.0f};
    const Vec2 position = getPosition();
    place(m_pPowerBar, getTop());
    place(m_pEffectBurning, getBottom());
    place(m_pEffectPoison, position);
    place(m_pEffectPoisonSlow, position);
    place(m_pEffectSpecial, position + kHaloOffset);
    place(m_pShadow, getBottom() + kShadowLift);
}

void CMonster::refresh(float seconds) {
    if (isDestroyed()) {
        recycle();
        return;
    }
    setColor(refreshStatus(seconds));
    // Asked after the countdown, so a monster whose hold ends in this frame walks in this frame.
    if (!isHeld())
        walk(seconds);
    refreshPoisons(seconds);
}

void CMonster::recycle() {
    CSoundFactory::playMonsterDisappear(getId());
    detach(m_pPowerBar, m_pEffectBurning, m_pEffectPoison, m_pEffectPoisonSlow, m_pEffectSpecial,
           m_pShadow);
    m_disappearListener(this);
    park();
    // No more frames until the next reset schedules them again.
    unschedule(&CMonster::refresh);
}

Vec2 CMonster::getVelocity() const {
    return isHeld() ? Vec2{} : m_direction * (m_fSpeed * m_status.speedFactor);
}

// At speed 80, factor 0.5 and 0.05 seconds the step is 2 points. A goal 1.5 away is then reached
// exactly, and the other 0.5 is not carried over. The factor is used without asking whether a slow
// is on, so it must be 1 when none is.
void CMonster::walk(float seconds) {
    const Vec2 from = getPosition();
    const float step = seconds * m_fSpeed * m_status.speedFactor;
    // A point that the path repeats has no direction, and is reached at once.
    const bool arrives = from.distanceTo(m_endWayPoint) < step;
    const Vec2 to = arrives ? m_endWayPoint : from + m_direction * step;

    // A step straight up or down keeps the side that the monster faced.
    if (to.x != from.x)
        setFlippedX(to.x > from.x);
    setPosition(to);
    if (arrives)
        setNextWayPoint();
}

void CMonster::setNextWayPoint() {
    const Vec2 start = m_endWayPoint;
    // Past the last point the goal stays where it is and the direction is zero, so the monster
    // stands at the end of its path.
    m_endWayPoint = getWayPointAtIndex(++m_iWayPoint).value_or(start);
    m_direction = (m_endWayPoint - start).unit();
}

// A random point is drawn anew at each call, so ask once for each point and keep the answer. A
// missing path counts as an empty one.
std::optional<Vec2> CMonster::getWayPointAtIndex(std::size_t index) const {
    const WayPoints* path = m_pRecord->getWayPointArray();
    if (!path || index >= path->size())
        return std::nullopt;
    const Vec2 point = (*path)[index];
    return m_pRecord->getOffsetPoint() +
           (point == kRandomWayPoint ? drawWayPoint(index == 0, getPosition().x) : point);
}

// Safe to repeat: the action is rebuilt only if the frame time has changed, and started only if it
// is not running. A frame time of 0.1 at factor 0.5 becomes 0.2, so the legs slow with the walk.
// While the monster is held the action is stopped but kept, ready for its release.
void CMonster::runAnimateAction() {
    const float frameSeconds =
        m_pRecord->getFrameInterval() / (getIsSlow() ? m_status.speedFactor : 1.0f);
    if (!m_pWalk || frameSeconds != m_fWalkFrameSeconds) {
        stopAction(m_pWalk);
        const int lastFrame = kFirstFrame + m_pRecord->getFrameCount() - 1;
        m_pWalk = engine::act::forever(
            animateFrames(frameStemOf(getId()), kFirstFrame, lastFrame, frameSeconds));
        m_fWalkFrameSeconds = frameSeconds;
    }
    if (isHeld())
        stopAction(m_pWalk);
    else if (!m_pWalk->isRunning())
        runAction(m_pWalk);
}
