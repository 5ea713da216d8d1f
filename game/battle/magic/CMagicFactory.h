#pragma once

#include "game/battle/Pooling.h"
#include "game/data/CDataMagic.h"
#include "game/data/SkillCode.h"
#include "libQel/common/Screen.h"
#include "libQel/event/CSubscriptions.h"
#include "libQel/physics/CPhysicsNode.h"

#include <map>

class CEffectFactory;
class CHero;
class CMagic;
struct Rain;
struct Skill;

/// The fire controller. It owns the dragon and every magic body. While the player holds a touch it
/// fires bursts of the dragon's shot, each paid in gold; asked over the event bus it fires the
/// special magics, which are paid in charges. Nothing leaves before `beforeFire` has been paid.
class CMagicFactory : public qel::CPhysicsNode {
public:
    static CMagicFactory* create(qel::CPhysicsLayer* layer);
    CMagicFactory();
    ~CMagicFactory() override;
    bool init(qel::CPhysicsLayer* layer);
    void onEnter() override;
    void onExit() override;

    /// Aims from `start`, or from the dragon if that is PointNull.
    void setFireDirection(engine::Vec2 start, engine::Vec2 target);
    void startFire() { m_bFiring = true; }
    /// A burst that has begun is still fired to its end.
    void stopFire() { m_bFiring = false; }
    /// Launches one body, free of charge. With PointNull for a target it stands still.
    void shoot(MagicType type, engine::Vec2 start, engine::Vec2 target);
    /// The same, if the payload holds all of kShotType, kShotStart and kShotEnd.
    void shoot(const engine::Dictionary& payload);
    void resetDragon();

    /// Hears of every payment just before the rest of the game does, with the same payload.
    void listenBeforeFire(qel::Listener<qel::CEventData*> listener) {
        m_beforeFireListener = listener;
    }

    /// The magic of its bursts.
    void setMagicTypeUsing(MagicType type) { m_eMagicType = type; }
    MagicType getMagicType() const { return m_eMagicType; }
    const CHero* getHero() const { return m_pHero; }
    const CEffectFactory* getEffects() const { return m_pEffects; }
    std::vector<const CMagic*> getActiveMagic() const;

private:
    /// A paid revive brings the dragon back.
    void onResetDragon() { resetDragon(); }

    // The rows of the magic table.
    void reloadMagicData();
    /// A row of zeros for a magic that has none at the player's level.
    CDataMagic& rowOf(MagicType type) const;
    void onGameChangeMagicUsing();
    void onGameReloadMagicData();

    // Bursts.
    void refresh(float seconds);
    bool canBurst() const;
    void refreshBurst(float seconds);
    void shootByTouch();
    void onMagicExplosion(CMagic* magic);

    // The cost gate. Whoever cannot pay is asked whether to buy.
    bool beforeFire(MagicType type);
    bool payGold(MagicType type);
    bool payCharge(MagicType type);
    void announce(MagicType type, qel::CEventData* data);

    // Special magic, in CMagicFactorySpecials.cpp.
    void onFireMagic(qel::CEventData* data);
    bool beginSpecial(MagicType type, SkillCode code);
    void shootAfter(float seconds, MagicType type, engine::Vec2 start, engine::Vec2 target);
    void rainDown(const Rain& rain, engine::Vec2 center);
    void sendBlasts(MagicType type);
    void scheduleSkillShow(const Skill& skill);
    void doShoot(const Skill& skill);
    void startThunderstorm();
    void doBlackSkill(engine::Vec2 minePlace);
    static void showSkillEffect();

    qel::CSubscriptions m_events;
    CHero* m_pHero = nullptr;
    engine::Node* m_pBatch = nullptr;
    CEffectFactory* m_pEffects = nullptr;
    std::map<MagicType, Members<CMagic>> m_pools;
    engine::Ptr<engine::Action> m_pShake;
    qel::Listener<qel::CEventData*> m_beforeFireListener;

    /// The row of each magic at the player's level.
    std::map<MagicType, engine::Ptr<CDataMagic>> m_magicData;
    engine::Ptr<CDataMagic> m_pEmptyRow;
    MagicType m_eMagicType = MagicType::RedShot;

    engine::Vec2 m_fireStart = PointNull;
    engine::Vec2 m_aim = PointNull;
    bool m_bFiring = false;
    int m_iShotsLeft = 0;
    /// Seconds to the next shot of the burst, and to the next burst.
    float m_fShotTimer = 0.0f;
    float m_fCooldown = 0.0f;
};
