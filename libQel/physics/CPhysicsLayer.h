#pragma once

#include "libQel/base/CLayer.h"

#include <memory>

class b2World;

namespace qel {

class CContactListener;
class CDebugDraw;

/// A layer that owns a Box2D world and advances it by one fixed step in every frame, however long
/// the frame was: at 60 frames a second the world's time runs three times as fast as the clock.
/// The user data of each body in it must be null or the body's `CPhysicsSprite`.
class CPhysicsLayer : public CLayer {
public:
    CPhysicsLayer();
    ~CPhysicsLayer() override;

    /// Enables touch, makes the world and schedules `update`.
    bool init();
    /// The step.
    virtual void update(float seconds);

    void pause() override;
    void resume() override;
    using CLayer::pause, CLayer::resume;
    /// Holds only the world still.
    void setIsPause(bool isPaused) { m_bIsPause = isPaused; }
    bool getIsPause() const { return m_bIsPause; }

    b2World* getB2World() const { return m_pWorld.get(); }
    float getStepInterval() const { return m_fStepInterval; }
    void setStepInterval(float seconds) { m_fStepInterval = seconds; }

    /// In metres per second squared. A new world has (0, -9).
    void setGravity(engine::Vec2 gravity);
    /// What `setGravity` was last given, and zero before that.
    engine::Vec2 getGravity() const { return m_gravity; }

    /// Whether shapes and joints are outlined. It counts only when set before `init`.
    void setIsDebugDraw(bool isDrawn) { m_bIsDebugDraw = isDrawn; }
    bool getIsDebugDraw() const { return m_bIsDebugDraw; }

protected:
    void draw(engine::DrawList& list, const engine::Transform& toWorld) override;

private:
    void initB2World();

    std::unique_ptr<CContactListener> m_pContactListener;
    /// Null unless it is in use.
    std::unique_ptr<CDebugDraw> m_pDebugDraw;
    std::unique_ptr<b2World> m_pWorld;
    engine::Vec2 m_gravity;
    float m_fStepInterval = 0.05f;
    bool m_bIsPause = false;
    bool m_bIsDebugDraw = false;
};

} // namespace qel
