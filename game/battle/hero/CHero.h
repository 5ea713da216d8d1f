#pragma once

#include "game/battle/CBattleBody.h"
#include "game/data/Dragon.h"

class CBurning;

namespace qel {
class CEventData;
}

/// The player's dragon. It turns to the aim, loses life to every monster that reaches it, and
/// disappears when none is left. Its life is kept in CDataUser too, where the asset bar and the
/// scoring read it. The fire controller owns it.
class CHero : public CBattleBody {
public:
    static CHero* create(qel::CPhysicsLayer* layer) { return engine::create<CHero>(layer); }
    bool init(qel::CPhysicsLayer* layer);
    void onEnter() override;

    /// The picture of one frame of a dragon's wingbeat.
    static std::string getFileName(DragonId dragon, int frame);

    /// Brings it up from below the screen with full life, for the start or for a revive.
    void reset();
    /// Takes it off the field.
    void recycle();
    /// The listener hears of it while it still stands in its place.
    void listenDisappear(qel::Listener<CHero*> listener) { m_disappearListener = listener; }

    /// Turns it to face from one point to the other.
    void fire(engine::Vec2 from, engine::Vec2 to);
    /// The same, if the payload holds both kFireStart and kFireEnd.
    void onFire(const qel::CEventData* data);

    float getHp() const { return m_fHp; }
    float getMaxHp() const { return m_fMaxHp; }
    /// Clamps to the range of its life. It disappears only at a contact.
    void setHp(float hp);
    void plusHp(float gain) { setHp(m_fHp + gain); }
    void minusHp(float damage) { setHp(m_fHp - damage * m_fDefence); }
    /// The share of any damage that it takes.
    float getDefence() const { return m_fDefence; }
    bool getIsDisappear() const { return m_bIsDisappear; }

    /// The flame follows it, and is its own until it is recycled.
    void setBurning(CBurning* burning);

private:
    void onContactBegan(const qel::CPhysicsSprite& other) override;
    void onMoved();
    void refreshPowerBar() const;
    void shake();

    engine::Ptr<engine::Action> m_pFlap;
    engine::Ptr<engine::Action> m_pRise;
    engine::Ptr<engine::Action> m_pShake;
    CBurning* m_pBurning = nullptr;
    qel::Listener<CHero*> m_disappearListener;
    float m_fHp = 0.0f;
    float m_fMaxHp = 100.0f;
    float m_fDefence = 1.0f;
    bool m_bIsDisappear = false;
};
