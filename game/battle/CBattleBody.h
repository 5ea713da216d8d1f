#pragma once

#include "game/battle/BodyTag.h"
#include "libQel/physics/CPhysicsSprite.h"

#include <utility>

namespace qel {
class CPhysicsLayer;
}

/// The dragon, a magic, a monster or an item: a sprite whose body reports contacts and never pushes
/// or is pushed. Out of play it is parked, and its body is switched off, so it meets nothing, costs
/// the world nothing, and comes back with no contact left over.
///
/// The world is locked while `onContactBegan` runs. Whatever moves, parks or launches a body has to
/// wait for the next action step.
class CBattleBody : public qel::CPhysicsSprite {
public:
    /// Whether it is in play.
    bool getActive() const { return m_bActive; }

    /// The middle of the picture's upper edge, and of its lower edge.
    engine::Vec2 getTop() const { return getPosition() + halfHeight(); }
    engine::Vec2 getBottom() const { return getPosition() - halfHeight(); }

protected:
    /// A body meets the walls and the bodies of the other side. The value is its category bit.
    enum class Side { Dragon = 1, Foes = 2 };

    struct Build {
        int tag;
        Side side;
        qel::ShapeType shape;
        /// The shape's share of the body's size.
        engine::Vec2 shapeScale;
        /// Zero for the size of the picture.
        engine::Size size;
    };

    static constexpr engine::Vec2 kParkingPlace{0.0f, 10000.0f};

    /// It starts parked.
    bool initBody(qel::CPhysicsLayer* layer, const std::string& picture, const Build& build);
    void launch(engine::Vec2 position);
    /// Also stops its actions.
    void park(engine::Vec2 place = kParkingPlace);

    virtual void onContactBegan(const qel::CPhysicsSprite& other) = 0;

    /// Moves an attachment, if it has one.
    template <class Attachment>
    static void place(Attachment* attachment, engine::Vec2 position) {
        if (attachment)
            attachment->setPosition(position);
    }

    /// Gives attachments back to their pools.
    template <class... Attachment>
    static void detach(Attachment*&... attachments) {
        const auto giveBack = [](auto* attachment) {
            if (attachment)
                attachment->recycle();
        };
        (giveBack(std::exchange(attachments, nullptr)), ...);
    }

private:
    engine::Vec2 halfHeight() const { return {0.0f, getContentSize().height / 2.0f}; }
    void setInPlay(bool isInPlay);

    bool m_bActive = false;
};
