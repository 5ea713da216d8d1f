#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/contact/CContactSprite.h"

#include <map>

namespace qel {

/// The light alternative to a physics layer: it keeps sprites in groups by category and moves them
/// in every frame. It finds no contacts itself; the owner walks the groups and asks `contact`.
class CContactLayer : public CLayer {
public:
    using Group = std::vector<engine::Ptr<CContactSprite>>;

    static CContactLayer* create() { return engine::create<CContactLayer>(); }
    bool init();

    /// It keeps the sprite alive, but does not put it into the scene.
    void addContactChild(CContactSprite* sprite);
    /// With `release` false, the layer's reference is not dropped but returned; otherwise null is.
    engine::Ptr<CContactSprite> removeContactChild(CContactSprite* sprite, bool release = true);
    void removeAllContactChildren();
    const Group& getContactChildrenByCategory(std::uint32_t bits) { return m_groups[bits]; }

    /// Whether their bounding boxes meet, each in its own parent's space.
    static bool contact(const CContactSprite* first, const CContactSprite* second) {
        return first->getBounds().intersects(second->getBounds());
    }

    /// The sprites' listeners may add and remove sprites meanwhile.
    virtual void updateContact(float seconds);

    /// These hold only the movement still; actions and schedules go on.
    void pause() override { setIsPause(true); }
    void resume() override { setIsPause(false); }
    using CLayer::pause, CLayer::resume;
    void setIsPause(bool isPaused) { m_bIsPause = isPaused; }
    bool getIsPause() const { return m_bIsPause; }

private:
    std::map<std::uint32_t, Group> m_groups;
    bool m_bIsPause = false;
};

} // namespace qel
