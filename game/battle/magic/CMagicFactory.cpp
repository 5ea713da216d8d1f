/*
 * Turns the wish to fire into paid bursts of pooled shots. refresh is the clock: it runs down the
 * cooldown, lets a burst be paid for once, and then spaces out its shots. A payment is announced
 * before the first shot leaves, and an explosion may launch a follow-up body. The rows of owned
 * magic are cached here and read again on entry and on the reload event.
 */
#include "game/battle/magic/CMagicFactory.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFactory.h"
#include "game/battle/hero/CHero.h"
#include "game/battle/magic/CMagic.h"
#include "game/battle/magic/Skills.h"
#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/data/Events.h"
#include "game/data/Global.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/action/CShake.h"
#include "libQel/common/CPoint.h"
#include "libQel/common/CRandom.h"

using qel::CEventBus;

namespace {

/// What the confirm dialog asks for a missing charge.
constexpr int kChargeDiamonds = 10;

// The caller may add to the request before firing it, as payCharge does with the price.
qel::CEventData* confirmRequest(ConfirmDialogType type) {
    auto* data = qel::CEventData::create();
    data->setInt(event::key::kConfirmType, static_cast<int>(type));
    return data;
}

void countDownPower(float seconds) {
    Global& global = *Global::sharedCenter();
    // The power ends on the frame after its time runs out. With 0.01 seconds left and a frame of
    // 0.016 the time drops to -0.006, and this frame's shots still fan out.
    if (global.m_fPowerTime > 0.0f)
        global.m_fPowerTime -= seconds;
    else
        global.m_iBulletPower = 0;
}

} // namespace

CMagicFactory::CMagicFactory() = default;
CMagicFactory::~CMagicFactory() = default;

CMagicFactory* CMagicFactory::create(qel::CPhysicsLayer* layer) {
    return engine::create<CMagicFactory>(layer);
}

bool CMagicFactory::init(qel::CPhysicsLayer* layer) {
    constexpr float kShakeSeconds = 0.5f;
    constexpr float kShakeAmplitude = 5.0f;
    if (!CPhysicsNode::init(layer))
        return false;
    m_pBatch = engine::SpriteBatch::create("image/magic.png");
    m_pHero = CHero::create(layer);
    m_pEffects = CEffectFactory::create();
    if (!addAll(*this, {m_pBatch, m_pHero, m_pEffects}))
        return false;

    const DragonId dragon = CDataUser::getCurrentDragon();
    engine::log::info("[CMagicFactory::init]-------CDataUser::getCurrentDragon() = %d",
                      static_cast<int>(dragon));
    // Each battle begins with the dragon's basic shot, whatever was in use before. onEnter reads
    // this choice back.
    CDataUser::setMagicUsing(basicShotOf(dragon));
    // Stands in for magic that is not owned, so rowOf can return a reference in every case.
    m_pEmptyRow = CDataMagic::create();
    m_pShake = qel::CShake::create(kShakeSeconds, kShakeAmplitude);
    schedule(&CMagicFactory::refresh);
    return true;
}

void CMagicFactory::onEnter() {
    CPhysicsNode::onEnter();
    m_events.add(event::kGameFireMagic, this, &CMagicFactory::onFireMagic);
    m_events.add(event::kGameChangeMagic, this, &CMagicFactory::onGameChangeMagicUsing);
    m_events.add(event::kReloadMagic, this, &CMagicFactory::onGameReloadMagicData);
    m_events.add(event::kGameResetDragon, this, &CMagicFactory::onResetDragon);
    // Called directly, as changes made while this node was off the stage were not heard.
    onGameReloadMagicData();
}

void CMagicFactory::onExit() {
    m_events.clear();
    CPhysicsNode::onExit();
}

void CMagicFactory::resetDragon() {
    m_pHero->reset();
}

void CMagicFactory::reloadMagicData() {
    // Emptied first so that only owned types remain. canBurst and beforeFire take a missing entry
    // as not owned.
    m_magicData.clear();
    for (MagicType type : kMagicTypes) {
        if (CDataMagic* row = CDataApp::getOwnedMagic(type))
            m_magicData[type] = row;
    }
}

CDataMagic& CMagicFactory::rowOf(MagicType type) const {
    const auto entry = m_magicData.find(type);
    return entry == m_magicData.end() ? *m_pEmptyRow : *entry->second;
}

void CMagicFactory::onGameChangeMagicUsing() {
    // A type before RedShot is ignored, and the magic in use stays as it was.
    if (const MagicType type = CDataUser::getMagicTypeUsing(); type >= MagicType::RedShot)
        setMagicTypeUsing(type);
}

void CMagicFactory::onGameReloadMagicData() {
    reloadMagicData();
    onGameChangeMagicUsing();
}

void CMagicFactory::setFireDirection(engine::Vec2 start, engine::Vec2 target) {
    constexpr float kMouthDistance = 50.0f;
    if (start == PointNull) {
        // A fallen dragon is parked far away, but the aim may outlast its revive.
        start =
            m_pHero->getActive() ? m_pHero->toWorld(m_pHero->getAnchorInPoints()) : dragonPlace();
    }
    // Shots leave 50 points from the start towards the target: from (500, 100) aiming at (500,
    // 400), the fire starts at (500, 150).
    m_fireStart = start + (target - start).unit() * kMouthDistance;
    m_aim = target;
    m_pHero->fire(m_fireStart, m_aim);
}

void CMagicFactory::refresh(float seconds) {
    // Counted down before the burst is tried, so firing can resume in the very frame in which the
    // wait ends.
    if (m_fCooldown > 0.0f)
        m_fCooldown -= seconds;
    countDownPower(seconds);

    if (canBurst())
        refreshBurst(seconds);
    // At rest, what is left on the clocks is dropped. The last shot of a burst sets the shot timer
    // again, and it runs only during bursts, so without this the next touch would be paid for and
    // then wait.
    if (!m_bFiring && m_iShotsLeft < 1 && m_fCooldown <= 0.0f) {
        m_iShotsLeft = 0;
        m_fCooldown = 0.0f;
        m_fShotTimer = 0.0f;
    }
}

bool CMagicFactory::canBurst() const {
    // A burst that has been paid for is finished, but a fallen dragon buys no other.
    const bool isWanted = m_iShotsLeft > 0 || (m_bFiring && !m_pHero->getIsDisappear());
    return isWanted && m_fCooldown <= 0.0f && m_magicData.contains(m_eMagicType);
}

void CMagicFactory::refreshBurst(float seconds) {
    const CDataMagic& row = rowOf(m_eMagicType);
    // Paid once for the whole burst, and only when none is under way. A count of 3 with intervals
    // of 0.1 and 1 second gives three shots at least 0.1 apart, then a second of cooldown from the
    // last. A refused payment leaves the count at zero, and nothing is shot.
    if (m_iShotsLeft < 1 && beforeFire(m_eMagicType)) {
        m_iShotsLeft = row.getShootCount();
        CSoundFactory::playMagicShoot(m_eMagicType);
    }
    if (m_fShotTimer > 0.0f || m_iShotsLeft < 1) {
        m_fShotTimer -= seconds;
        return;
    }
    m_fShotTimer = row.getShootInterval();
    shootByTouch();
    if (--m_iShotsLeft == 0)
        m_fCooldown = row.getFireInterval();
}

void CMagicFactory::shootByTouch() {
    constexpr float kJitter = engine::toRadians(2.0f);
    constexpr float kFanStep = engine::toRadians(7.0f);

    // The random turn of up to 2 degrees either way is drawn once, so a whole fan swings together
    // and keeps its even spacing.
    const engine::Vec2 line = (m_aim - m_fireStart).rotated(qel::CRandom::get(-kJitter, kJitter));
    const auto shootTurned = [&](float radians) {
        shoot(m_eMagicType, m_fireStart, m_fireStart + line.rotated(radians));
    };
    shootTurned(0.0f);
    // Each level of the power pickup adds a shot on either side.
    for (int pair = 1; pair <= Global::sharedCenter()->m_iBulletPower; ++pair) {
        // Power 2 gives five shots, at 0, 7, -7, 14 and -14 degrees, for the price of one.
        shootTurned(static_cast<float>(pair) * kFanStep);
        shootTurned(static_cast<float>(-pair) * kFanStep);
    }
}

void CMagicFactory::shoot(MagicType type, engine::Vec2 start, engine::Vec2 target) {
    const MagicKind* kind = findMagicKind(type);
    // An unknown type ends here without a shot, so onMagicExplosion can pass on a follow-up
    // without checking it.
    if (!kind)
        return;
    // The pools are kept by type because a body is built for one kind and keeps it when reused.
    CMagic* magic = takeOrMake(m_pools[type], *m_pBatch, *kind, getPhysicsLayer());
    if (!magic)
        return;
    magic->listenExplosion({this, &CMagicFactory::onMagicExplosion});
    magic->reset(rowOf(type), start, target);
}

// Launches a shot described by an event. Nothing is paid on this way, and a payload that lacks the
// type or either point is ignored.
void CMagicFactory::shoot(const engine::Dictionary& payload) {
    const std::optional<int> type = payload.getInt(event::key::kShotType);
    const auto* start = payload.get<qel::CPoint>(event::key::kShotStart);
    const auto* end = payload.get<qel::CPoint>(event::key::kShotEnd);
    if (type && start && end)
        shoot(static_cast<MagicType>(*type), start->point, end->point);
}

void CMagicFactory::onMagicExplosion(CMagic* magic) {
    const MagicKind& kind = magic->getKind();
    CSoundFactory::playMagicExplosion(kind.type);
    // With PointNull for a target the follow-up stays where the first body burst.
    shoot(kind.followUp, magic->getPosition(), PointNull);
    if (kind.type == MagicType::Nuclear)
        CEventBus::fireEvent(event::kGameSceneShake);
    if (kind.hitEffect)
        m_pEffects->generate(magic->getPosition(), *kind.hitEffect);
}

std::vector<const CMagic*> CMagicFactory::getActiveMagic() const {
    std::vector<const CMagic*> active;
    for (const auto& [type, pool] : m_pools)
        collectActive(pool, active);
    return active;
}

bool CMagicFactory::beforeFire(MagicType type) {
    if (!m_magicData.contains(m_eMagicType))
        return false;
    // The bomb and the dragons' skills cost a charge; other magic costs gold.
    return type == MagicType::Nuclear || findSkill(type) ? payCharge(type) : payGold(type);
}

bool CMagicFactory::payGold(MagicType type) {
    // Cleared before the announcement, because the battle layer reads it there to tell a skill
    // from a plain shot.
    Global::sharedCenter()->m_iSkillCode = SkillCode::None;
    const int cost = rowOf(m_eMagicType).getFireCostGold();
    if (CDataUser::getGoldCount() < cost) {
        // While the fire is on, each frame would try to pay again and ask for the dialog anew.
        stopFire();
        CEventBus::fireEvent(event::kShowDialogConfirm, confirmRequest(ConfirmDialogType::NoGold));
        return false;
    }
    CDataUser::minusGoldCount(cost);
    CEventBus::fireEvent(event::kReloadAsset);

    auto* data = qel::CEventData::create();
    data->setInt(event::key::kFireCostGold, cost);
    announce(type, data);
    return true;
}

bool CMagicFactory::payCharge(MagicType type) {
    const bool isNuclear = type == MagicType::Nuclear;
    // The bomb draws on its own store, a skill on that of the current dragon. The same choice is
    // made again when the charge is taken.
    const int charges =
        isNuclear ? CDataUser::getNuclearCount() : CDataUser::getCurDragonNirvanaCount();
    if (charges <= 0) {
        qel::CEventData* request =
            confirmRequest(isNuclear ? ConfirmDialogType::NoNuclear : ConfirmDialogType::NoNirvana);
        request->setInt(event::key::kConfirmPayDiamontCount, kChargeDiamonds);
        CEventBus::fireEvent(event::kShowDialogConfirm, request);
        return false;
    }
    if (isNuclear)
        CDataUser::setNuclearCount(charges - 1);
    else
        CDataUser::setCurDragonNirvanaCount(charges - 1);

    auto* data = qel::CEventData::create();
    announce(type, data);
    // Comes after the new count is stored, so the button shows the right number. This factory
    // hears it too and reads its rows again.
    CEventBus::fireEvent(event::kReloadMagic, data);
    return true;
}

void CMagicFactory::announce(MagicType type, qel::CEventData* data) {
    data->setInt(event::key::kMagicType, static_cast<int>(type));
    // The direct listener is served before the bus, so the battle layer has dealt with the field
    // when others hear of the magic. Both get the same payload, which holds a gold cost only when
    // gold was paid.
    m_beforeFireListener(data);
    CEventBus::fireEvent(event::kGameBeforeFireMagic, data);
}
