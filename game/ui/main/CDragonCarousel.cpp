/*
 * Shows four dragon buttons in fixed slots and turns them round by changing which one is in front.
 * m_eFront alone decides the layout: slotOf derives each dragon's slot from it, at first and on
 * each turn. A turn disables the buttons, animates them and ends in settle, which enables the
 * front one and publishes the selection.
 */
#include "game/ui/main/CDragonCarousel.h"

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/upgrade/DragonArt.h"
#include "libQel/action/CCallDelay.h"

namespace act = engine::act;

namespace {

struct Slot {
    /// In design points.
    engine::Vec2 place;
    float scale;
    std::uint8_t grey;

    engine::Rgb tint() const { return {grey, grey, grey}; }
};

/// Round the table: front, right, back, left.
constexpr std::array<Slot, 4> kSlots{{
    {{480, 310}, 0.8f, 255},
    {{630, 321}, 0.7f, 100},
    {{480, 322}, 0.6f, 49},
    {{330, 319}, 0.7f, 100},
}};
/// The dragons in the same order, as they stand at first.
constexpr std::array kRing{DragonId::Red, DragonId::Blue, DragonId::Black, DragonId::Green};

// Each is also the rate of its easing.
constexpr float kTurnSeconds = 0.4f;
constexpr float kFirstTintSeconds = 0.7f;

/// Only the dragon in front is ever pressed.
constexpr ButtonFeel kDragonFeel{sound::kButton, kBriskButton.swellSeconds, 0.9f,
                                 kSlots.front().scale};

std::size_t placeInRing(DragonId dragon) {
    return static_cast<std::size_t>(std::ranges::find(kRing, dragon) - kRing.begin());
}

// The slot is the dragon's distance along the ring from the front one. With Black (2) in front,
// Blue (1) gets (1 + 4 - 2) % 4 = 3, the left slot. The size is added first so that the unsigned
// difference cannot wrap.
const Slot& slotOf(DragonId dragon, DragonId front) {
    return kSlots[(placeInRing(dragon) + kRing.size() - placeInRing(front)) % kRing.size()];
}

/// One star for the weakest dragon, and four for the strongest.
void addRankStars(qel::CButton* button, DragonId dragon) {
    engine::Vec2 place = pointIn(button, {0.21f, 0.13f});
    for (std::size_t star = 0; star <= indexOf(dragon); ++star)
        place.x += addSprite(button, kLitRankStar, place)->getContentSize().width;
}

} // namespace

bool CDragonCarousel::init(const TapHandler& onTapDragon) {
    if (!CSprite::init())
        return false;
    for (DragonId dragon : kDragons)
        addDragon(dragon, onTapDragon);
    settle();
    return true;
}

void CDragonCarousel::addDragon(DragonId dragon, const TapHandler& onTap) {
    const Slot& slot = slotOf(dragon, m_eFront);
    qel::CButton* button = addButton(this, {.normal = artOf(dragon).portrait, .feel = kDragonFeel},
                                     scaleToScreen(slot.place), onTap);
    button->setScale(slot.scale);
    button->setTag(static_cast<int>(toDragonType(dragon)));
    button->runAction(act::easeIn(act::tintTo(kFirstTintSeconds, slot.tint()), kFirstTintSeconds));

    button->listenTouchBegan(this, &CDragonCarousel::onGrabDragon);
    button->listenTouchEnded(this, &CDragonCarousel::onLetGoOfDragon);

    // The lower a dragon stands, the nearer it is.
    const auto sortByHeight = [button] {
        button->setZOrder(static_cast<int>(DesignSize.height - button->getPosition().y));
    };
    // Sorted once for the first placing and again as the button moves, so the drawing order
    // changes along the way during a turn.
    sortByHeight();
    button->listenMoved(sortByHeight);

    addRankStars(button, dragon);
    m_seats[indexOf(dragon)] = {button,
                                addSprite(button, "ui_035.png", pointIn(button, {0.5f, 0.3f}))};
}

void CDragonCarousel::turn(Side side) {
    if (m_bIsTurning)
        return;
    m_bIsTurning = true;
    // Three steps forward in a ring of four are one step back, without a negative number: from Red
    // (0), Right gives Blue (1) and Left gives Green (3).
    const std::size_t steps = side == Side::Right ? 1 : kRing.size() - 1;
    m_eFront = kRing[(placeInRing(m_eFront) + steps) % kRing.size()];

    // One pass moves all four dragons to their next slots, and grows or shrinks and shades each
    // to suit its slot, all in the same time.
    for (DragonId dragon : kDragons) {
        const Slot& slot = slotOf(dragon, m_eFront);
        qel::CButton* button = m_seats[indexOf(dragon)].button;
        button->setTouchEnabled(false);
        // Also ends the first tint if it is still running, which would otherwise work against the
        // new one.
        button->stopAllActions();
        button->runAction(
            act::easeIn(act::together({act::moveTo(kTurnSeconds, scaleToScreen(slot.place)),
                                       act::scaleTo(kTurnSeconds, slot.scale),
                                       act::tintTo(kTurnSeconds, slot.tint())}),
                        kTurnSeconds));
    }
    // Runs on the carousel itself, so stopping the buttons' actions does not cancel it.
    runAction(qel::CCallDelay::create(kTurnSeconds, this, &CDragonCarousel::settle));
}

void CDragonCarousel::swipe(float points) {
    // A finger that goes left draws the right neighbour to the front.
    if (points != 0.0f)
        turn(points < 0.0f ? Side::Right : Side::Left);
}

void CDragonCarousel::onGrabDragon(const qel::CSprite*, const engine::Touch& touch) {
    m_fGrabX = touch.location.x;
}

void CDragonCarousel::onLetGoOfDragon(const qel::CSprite*, const engine::Touch& touch) {
    if (const float points = touch.location.x - m_fGrabX; std::abs(points) > kClickReach)
        swipe(points);
}

void CDragonCarousel::settle() {
    // Must be cleared before refresh, which publishes the front dragon only when no turn is
    // running.
    m_bIsTurning = false;
    refresh();
    for (DragonId dragon : kDragons)
        m_seats[indexOf(dragon)].button->setTouchEnabled(dragon == m_eFront);
}

void CDragonCarousel::refresh() {
    // During a turn m_eFront already names the new dragon, while the selection keeps the old one
    // until settle.
    if (!m_bIsTurning)
        Global::sharedCenter()->m_iSelectedDragonType = toDragonType(m_eFront);
    for (DragonId dragon : kDragons)
        m_seats[indexOf(dragon)].lock->setVisible(!CDataUser::isOwned(dragon));
}
