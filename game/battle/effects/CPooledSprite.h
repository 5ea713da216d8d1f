#pragma once

#include "libQel/base/CSprite.h"

/// A sprite that a CPool hands out. It is made hidden and idle, is in use from its `reset` until
/// it is recycled, and builds its one action once, to run it again and again.
class CPooledSprite : public qel::CSprite {
public:
    bool getActive() const { return m_bActive; }
    /// Hides it and gives it back to its pool.
    void recycle();

protected:
    bool initHidden(const std::string& picture, engine::Action* action = nullptr);
    void activate() { m_bActive = true; }
    /// Runs its action from the beginning.
    void play();
    void stopAndHide();
    /// The last step of an action that ends by itself.
    engine::Action* recycling();

private:
    engine::Ptr<engine::Action> m_pAction;
    bool m_bActive = false;
};
