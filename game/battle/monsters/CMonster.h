#pragma once

#include "game/battle/CTarget.h"
#include "game/data/CDataMonster.h"

class CEffectFollow;
class CMagic;

/// What last touched a monster. Only one that magic has killed pays, and may drop a pickup.
enum class MonsterState { Untouched = 0, HitByMagic = 1, Forfeit = 2 };

/// One monster. It walks its record's path to the dragon, suffers what each magic does to it, and
/// recycles itself in the frame that its life runs out. Its factory owns it, and uses the same
/// object for one kind after another.
class CMonster : public CTarget {
public:
    /// The effects that ride on it until it is recycled. Any may be null.
    struct Effects {
        CEffectFollow* burning = nullptr;
        CEffectFollow* poison = nullptr;
        CEffectFollow* poisonSlow = nullptr;
        CEffectFollow* special = nullptr;
    };

    bool init(qel::CPhysicsLayer* layer, const CDataMonster& record);

    /// Puts it at the start of the record's path, unhurt.
    void reset(CDataMonster& record);
    void setEffects(const Effects& effects);
    /// The listener hears of it while it still stands where it fell.
    void listenDisappear(qel::Listener<CMonster*> listener) { m_disappearListener = listener; }

    // Status effects. Each lasts for the given seconds, and replaces an earlier one of its sort.

    /// These three hold it still.
    void hit(float seconds);
    void stop(float seconds);
    void freeze(float seconds);
    /// A factor above 1 speeds it up.
    void slow(float seconds, float speedFactor);
    void poison(float seconds, float damagePerSecond);
    void poisonslow(float seconds, float damagePerSecond);

    bool getIsSlow() const { return m_status.slow.isOn; }
    bool getIsPoison() const { return m_status.poison.isOn; }
    bool getIsPoisonSlow() const { return m_status.poisonSlow.isOn; }

    int getId() const { return m_pRecord->getId(); }
    MonsterState getState() const { return m_eState; }
    /// What it takes from the dragon's life.
    float getDamage() const { return m_pRecord->getDamage(); }
    /// Points per second, when nothing slows it.
    float getSpeed() const { return m_fSpeed; }
    /// Points per second, as it moves just now.
    engine::Vec2 getVelocity() const;
    const Effects& getEffects() const { return m_effects; }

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
    void recycle();
    void onMoved();

    // Walking.
    bool isHeld() const { return m_status.hit.isOn || m_status.stop.isOn || m_status.freeze.isOn; }
    void walk(float seconds);
    void setNextWayPoint();
    /// With the record's offset. Nothing past the end of the path.
    std::optional<engine::Vec2> getWayPointAtIndex(std::size_t index) const;
    void runAnimateAction();

    // Magic and its effects, in CMonsterStatus.cpp.
    void onContactBegan(const qel::CPhysicsSprite& other) override;
    void suffer(const CMagic& magic);
    /// Counts down all but the poisons, and gives the tint for this frame.
    engine::Rgb refreshStatus(float seconds);
    void refreshPoisons(float seconds);
    /// True in the frame that it runs out.
    bool refreshPoison(Poison& poison, CEffectFollow* effect, float seconds);
    static void startPoison(Poison& poison, CEffectFollow* effect, float seconds, float damage);

    engine::Ptr<CDataMonster> m_pRecord;
    /// The start of the names of its frames.
    std::string m_frameStem;
    MonsterState m_eState = MonsterState::Untouched;
    Status m_status;
    Effects m_effects;
    qel::Listener<CMonster*> m_disappearListener;

    float m_fSpeed = 0.0f;
    /// The way point that it is heading for.
    std::size_t m_iWayPoint = 0;
    engine::Vec2 m_endWayPoint;
    engine::Vec2 m_direction;
    engine::Ptr<engine::Action> m_pWalk;
    float m_fWalkFrameSeconds = 0.0f;
};
