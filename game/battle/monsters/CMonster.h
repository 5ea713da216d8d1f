#pragma once

#include "game/battle/CTarget.h"
#include "game/data/CDataMonster.h"

class CEffectFollow;
class CMagic;
class CShadow;

/// What last touched a monster. Only one that magic has killed pays, and may drop a pickup.
enum class MonsterState { Untouched = 0, HitByMagic = 1, Forfeit = 2 };

/// One monster. It walks its record's path to the dragon, suffers what each magic does to it, and
/// recycles itself in the frame that its life runs out. Its factory owns it, and uses the same
/// object for one kind after another.
class CMonster : public CTarget {
public:
    bool init(qel::CPhysicsLayer* layer, const CDataMonster& record);

    /// Puts it at the start of the record's path, unhurt.
    void reset(CDataMonster& record);
    void recycle();
    /// The listener hears of it while it still stands where it fell.
    void listenDisappear(qel::Listener<CMonster*> listener) { m_disappearListener = listener; }

    /// The picture of one frame of a kind of monster.
    static std::string getFileName(int id, int frame);

    // What rides on it, and is its own until it is recycled. Any may be null.
    void setEffectBurning(CEffectFollow* effect);
    void setEffectPoison(CEffectFollow* effect);
    void setEffectPoisonSlow(CEffectFollow* effect);
    void setEffectSpecial(CEffectFollow* effect);
    void setShadow(CShadow* shadow);
    const CEffectFollow* getEffectBurning() const { return m_pEffectBurning; }
    const CEffectFollow* getEffectPoison() const { return m_pEffectPoison; }
    const CEffectFollow* getEffectPoisonSlow() const { return m_pEffectPoisonSlow; }
    const CEffectFollow* getEffectSpecial() const { return m_pEffectSpecial; }

    // Status effects. Each lasts for the given seconds or until it is undone, and replaces an
    // earlier one of its sort.

    /// These three hold it still.
    void hit(float seconds);
    void stop(float seconds);
    void freeze(float seconds);
    /// A factor above 1 speeds it up.
    void slow(float seconds, float speedFactor);
    void poison(float seconds, float damagePerSecond);
    void poisonslow(float seconds, float damagePerSecond);

    void unhit() { release(m_status.hit); }
    void unstop() { release(m_status.stop); }
    void unfreeze() { release(m_status.freeze); }
    void unslow();
    void unpoison();
    void unpoisonslow();

    /// An effect that is given no strength still has some: a value of 0 or less counts as 1.
    void setSlowEffectValue(float speedFactor);
    void setPoisonEffectValue(float damagePerSecond);
    void setPoisonSlowEffectValue(float damagePerSecond);

    bool getIsHit() const { return m_status.hit.isOn; }
    bool getIsStop() const { return m_status.stop.isOn; }
    bool getIsFreeze() const { return m_status.freeze.isOn; }
    bool getIsSlow() const { return m_status.slow.isOn; }
    bool getIsPoison() const { return m_status.poison.isOn; }
    bool getIsPoisonSlow() const { return m_status.poisonSlow.isOn; }

    int getId() const { return m_pRecord->getId(); }
    MonsterState getState() const { return m_eState; }
    /// What it takes from the dragon's life.
    float getDamage() const { return m_pRecord->getDamage(); }
    /// No damage is lessened by it.
    float getDefence() const { return m_pRecord->getDefence(); }
    /// Points per second, when nothing slows it.
    float getSpeed() const { return m_fSpeed; }
    /// Points per second, as it moves just now.
    engine::Vec2 getVelocity() const;

private:
    struct Countdown {
        void start(float seconds) { *this = {true, seconds}; }
        /// True in the frame that it runs out.
        bool runsOut(float seconds);

        bool isOn = false;
        float secondsLeft = 0.0f;
    };

    struct Poison : Countdown {
        float damagePerSecond = 0.0f;
    };

    struct Status {
        Countdown hit;
        Countdown stop;
        Countdown freeze;
        Countdown slow;
        Poison poison;
        Poison poisonSlow;
        float speedFactor = 1.0f;
    };

    void refresh(float seconds);
    void onMoved();
    /// Puts an effect at its feet, at the given scale if it is a small monster.
    void wear(CEffectFollow* effect, float smallScale) const;

    // Walking.
    bool isHeld() const { return getIsHit() || getIsStop() || getIsFreeze(); }
    void walk(float seconds);
    void setNextWayPoint();
    /// With the record's offset. Nothing past the end of the path.
    std::optional<engine::Vec2> getWayPointAtIndex(std::size_t index) const;
    void runAnimateAction();

    // Magic and its effects, in CMonsterStatus.cpp.
    void onContactBegan(const qel::CPhysicsSprite& other) override;
    void suffer(const CMagic& magic);
    void hold(Countdown& reason, float seconds);
    void release(Countdown& reason);
    /// Counts down all but the poisons, and gives the tint for this frame.
    engine::Rgb refreshStatus(float seconds);
    void refreshPoisons(float seconds);

    engine::Ptr<CDataMonster> m_pRecord;
    MonsterState m_eState = MonsterState::Untouched;
    Status m_status;
    qel::Listener<CMonster*> m_disappearListener;

    CEffectFollow* m_pEffectBurning = nullptr;
    CEffectFollow* m_pEffectPoison = nullptr;
    CEffectFollow* m_pEffectPoisonSlow = nullptr;
    CEffectFollow* m_pEffectSpecial = nullptr;
    CShadow* m_pShadow = nullptr;

    float m_fSpeed = 0.0f;
    /// The way point that it is heading for.
    std::size_t m_iWayPoint = 0;
    engine::Vec2 m_endWayPoint;
    engine::Vec2 m_direction;
    engine::Ptr<engine::Action> m_pWalk;
    float m_fWalkFrameSeconds = 0.0f;
};
