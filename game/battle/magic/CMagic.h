#pragma once

#include "game/battle/CBattleBody.h"
#include "game/battle/magic/MagicKinds.h"
#include "game/data/CDataMagic.h"

/// One magic body: a shot, a falling bomb, or a blast that grows in place. It deals no damage
/// itself; the monsters and items that it touches read its numbers. The fire controller owns it.
class CMagic : public CBattleBody {
public:
    bool init(const MagicKind& kind, qel::CPhysicsLayer* layer);

    /// Sets out with the numbers of `row`. With PointNull for a target it stands still.
    void reset(CDataMagic& row, engine::Vec2 start, engine::Vec2 target);
    void recycle();
    void listenExplosion(qel::Listener<CMagic*> listener) { m_explosionListener = listener; }

    const MagicKind& getKind() const { return *m_pKind; }
    MagicType getMagicType() const { return m_pKind->type; }
    float getAttack() const { return m_fAttack; }
    float getFireInterval() const { return m_pRow->getFireInterval(); }
    int getShootCount() const { return m_pRow->getShootCount(); }
    float getShootInterval() const { return m_pRow->getShootInterval(); }
    float getSpeed() const { return m_pRow->getSpeed(); }
    float getAreaRange() const { return m_pRow->getAreaRange(); }
    float getTimeRange() const { return m_pRow->getTimeRange(); }
    float getEffectValue() const { return m_pRow->getEffectValue(); }

private:
    void onContactBegan(const qel::CPhysicsSprite& other) override;
    void initFalling();
    void setExplosionAction();
    /// From 0, nothing, to 1, its whole area range.
    void grow(float share) { setExplosionScale(share * getAreaRange()); }
    /// Its radius becomes ten times `scale` points.
    void setExplosionScale(float scale);
    void checkLanding(float seconds);
    void onExplosion() { m_explosionListener(this); }

    const MagicKind* m_pKind = nullptr;
    engine::Ptr<CDataMagic> m_pRow;
    float m_fAttack = 0.0f;
    engine::Vec2 m_target;
    /// The flicker of one that falls, or the swelling of one that grows.
    engine::Ptr<engine::Action> m_pAnimation;
    engine::Ptr<engine::Action> m_pRecycle;
    qel::Listener<CMagic*> m_explosionListener;
};
