#pragma once

#include "game/battle/CBattleBody.h"
#include "game/data/Dragon.h"

/// The player's dragon. It turns to the aim, loses life to every monster that reaches it, and
/// disappears when none is left. Its life is kept in CDataUser too, where the asset bar and the
/// scoring read it. The fire controller owns it.
class CHero : public CBattleBody {
public:
    static CHero* create(qel::CPhysicsLayer* layer) { return engine::create<CHero>(layer); }
    bool init(qel::CPhysicsLayer* layer);
    void onEnter() override;

    /// Brings it up from below the screen with full life, for the start or for a revive.
    void reset();
    /// Turns it to face from one point to the other.
    void fire(engine::Vec2 from, engine::Vec2 to);

    float getHp() const { return m_fHp; }
    float getMaxHp() const { return m_fMaxHp; }

private:
    void onContactBegan(const qel::CPhysicsSprite& other) override;
    void setHp(float hp);
    void refreshPowerBar() const;
    void shake();
    void recycle() { park(); }

    engine::Ptr<engine::Action> m_pFlap;
    engine::Ptr<engine::Action> m_pRise;
    engine::Ptr<engine::Action> m_pShake;
    float m_fHp = 0.0f;
    float m_fMaxHp = 100.0f;
    /// The share of a monster's damage that it takes.
    float m_fDefence = 1.0f;
    bool m_bIsDisappear = false;
};
