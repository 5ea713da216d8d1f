/*
 * Runs the speech bubble from a table of hints, whose rows give the text frame, the arrow's pose,
 * an optional fixed place and an optional next hint. `show` and `setType` look up a row and lay
 * the bubble out from it. A touch then turns to the row's next hint, or hides the dialog where
 * there is none. So Fire leads to Cup, Cup to Nuclear, and Nuclear closes.
 */
#include "game/ui/battle/CDialogGuide.h"

#include "game/ui/common/Buttons.h"
#include "game/ui/common/Tables.h"

#include <array>
#include <optional>

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr Vec2 kAboveTarget{0, 90};
constexpr Vec2 kArrowBob{-10, -10};
constexpr float kBobSeconds = 0.5f;

struct Hint {
    GuideDialogType type;
    const char* text;
    /// A design position. Without one the bubble stands over the target.
    std::optional<Vec2> place = {};
    /// What a touch leads to, if not back to the battle.
    std::optional<GuideDialogType> next = {};
    bool takesAnyTouch = false;
    Vec2 arrowPosition{196, -40};
    bool pointsRight = false;
};

constexpr std::array<Hint, 6> kHints{{
    {.type = GuideDialogType::Fire,
     .text = "share_174.png",
     .place = Vec2{480, 320},
     .next = GuideDialogType::Cup,
     .takesAnyTouch = true},
    {.type = GuideDialogType::Cup,
     .text = "share_171.png",
     .place = Vec2{770, 320},
     .next = GuideDialogType::Nuclear},
    {.type = GuideDialogType::Nuclear,
     .text = "ui_629.png",
     .place = Vec2{850, 150},
     .arrowPosition = {150, -50},
     .pointsRight = true},
    {.type = GuideDialogType::PowerPickup, .text = "ui_630.png"},
    {.type = GuideDialogType::NirvanaPickup, .text = "ui_630.png"},
    {.type = GuideDialogType::SpecialMonster, .text = "share_301.png"},
}};

/// Null for a type that has none.
const Hint* hintOf(GuideDialogType type) {
    return findRow(kHints, type, &Hint::type);
}

} // namespace

bool CDialogGuide::init() {
    if (!CGameDialog::init("share_177.png", Rank::Top, nullptr, false))
        return false;
    m_pText = addSprite(this, "", pointIn(this));
    m_pArrow = addSprite(this, "share_175.png");

    qel::CLayerColor* screen = addAt(this, qel::CLayerColor::create());
    screen->listenTouchBegan([this](Node*, const engine::Touch& touch) { onTouchScreen(touch); });
    swallowTouches(*screen);
    return true;
}

void CDialogGuide::show(GuideDialogType type, Vec2 target) {
    // Checked here as well as in `setType`, which returns without a word: `show()` would then open
    // the bubble on the previous hint.
    if (!hintOf(type))
        return;
    setType(type, target);
    show();
}

void CDialogGuide::setType(GuideDialogType type, Vec2 target) {
    const Hint* hint = hintOf(type);
    if (!hint)
        return;
    m_eType = type;
    // A table place is in design units and gets scaled; `target` is used as it comes, so it must
    // already be in screen units.
    placeOnScreen(hint->place ? scaleToScreen(*hint->place) : target + kAboveTarget);
    m_pText->setDisplayFrameName(hint->text);
    m_pArrow->setFlippedX(hint->pointsRight);
    m_pArrow->setPosition(hint->arrowPosition);
    // The old bob repeats forever and would keep pulling the arrow back to the previous hint's
    // position.
    m_pArrow->stopAllActions();
    m_pArrow->runAction(
        act::forever(act::sequence({act::moveTo(kBobSeconds, hint->arrowPosition + kArrowBob),
                                    act::moveTo(kBobSeconds, hint->arrowPosition)})));
}

// A bubble beyond the edge could never be touched away.
void CDialogGuide::placeOnScreen(Vec2 position) {
    // Half the bubble's size is the least its middle may keep from an edge. A bubble 300 wide on a
    // screen 960 wide keeps x between 150 and 810.
    const Vec2 lowest = getContentSize().center();
    const Vec2 highest = ScreenSize.toVec2() - lowest;
    setPosition({std::max(lowest.x, std::min(position.x, highest.x)),
                 std::max(lowest.y, std::min(position.y, highest.y))});
}

void CDialogGuide::onTouchScreen(const engine::Touch& touch) {
    // The bubble and as much again below it, where the glove and the target are.
    engine::Rect reach = rect();
    // A bubble from y 200 to 300 gives a reach from 100 to 300.
    reach.y -= reach.height;
    reach.height *= 2.0f;

    // A row is always found: `m_eType` starts as Fire and changes only once `setType` has found
    // its row.
    const Hint& hint = *hintOf(m_eType);
    if (!hint.takesAnyTouch && !reach.contains(touch.location))
        return;
    // No target is passed on, so a hint named as `next` needs a `place` of its own.
    if (hint.next)
        setType(*hint.next);
    else
        doClose();
}
