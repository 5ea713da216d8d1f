#pragma once

#include "game/data/Dragon.h"
#include "game/ui/common/Buttons.h"

/// The four dragons on their turntable. The one in front is bright and takes taps; from the end of
/// a turn on, it is `Global`'s selected dragon.
class CDragonCarousel : public qel::CSprite {
public:
    /// Which neighbour a turn brings to the front.
    enum class Side { Right, Left };

    static CDragonCarousel* create(const TapHandler& onTapDragon) {
        return engine::create<CDragonCarousel>(onTapDragon);
    }
    bool init(const TapHandler& onTapDragon);

    /// Does nothing while another turn runs.
    void turn(Side side);
    /// Turns it the way a finger went, by so many points to the right.
    void swipe(float points);
    bool isTurning() const { return m_bIsTurning; }
    /// Selects the dragon in front, and hangs a padlock on each that the player does not own.
    void refresh();

private:
    struct Seat {
        qel::CButton* button = nullptr;
        qel::CSprite* lock = nullptr;
    };

    void addDragon(DragonId dragon, const TapHandler& onTap);
    /// Ends a turn: the carousel answers the arrows, swipes and taps again.
    void settle();
    /// The dragon in front swallows its touches, so it answers a swipe that begins on it itself.
    void onGrabDragon(const qel::CSprite* sender, const engine::Touch& touch);
    void onLetGoOfDragon(const qel::CSprite* sender, const engine::Touch& touch);

    /// By dragon.
    std::array<Seat, kDragons.size()> m_seats;
    DragonId m_eFront = DragonId::Red;
    float m_fGrabX = 0.0f;
    bool m_bIsTurning = false;
};
