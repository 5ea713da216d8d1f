/*
 * Draws one dragon's card and keeps it in step with the player's data. The fixed art is built once
 * in `init`, and whatever depends on progress is set in `refresh`, which runs on entry and
 * whenever the event to reload all heroes arrives. `CLayerMainHeroState_Advance` fires that event
 * from its own refresh, so a change of rank reaches the stars here. Unlocking is only requested,
 * by an event.
 */
#include "game/ui/upgrade/CHeroStateItemBar.h"

#include "game/data/CDataUser.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/hub/DragonRules.h"
#include "game/ui/upgrade/CTabMainHeroState_Main.h"
#include "game/ui/upgrade/DragonArt.h"
#include "game/ui/widgets/CUpdateButton.h"

using qel::CEventBus;

namespace {

constexpr engine::Rgb kLockedTint{100, 100, 100};
/// From one star to the next, as a share of a star's width.
constexpr float kStarStep = 0.9f;

} // namespace

bool CHeroStateItemBar::init(DragonType type) {
    m_eDragon = toDragonId(type);
    // The check must come before `artOf` and the other lookups by dragon, so a type that is no
    // dragon makes `init` fail early.
    if (!isDragon(m_eDragon) || !CSprite::init("ui_001.png"))
        return false;
    const DragonArt& art = artOf(m_eDragon);
    m_pPortrait = addSprite(this, art.portrait, pointIn(this, {0.21f, 0.62f}));
    addSprite(this, art.name, pointIn(this, {0.16f, 0.15f}));
    addSprite(this, art.panel, pointIn(this, {0.73f, 0.5f}));
    addSprite(this, "ui_015.png", pointIn(this, {0.27f, 0.15f}));
    m_pLevelLabel = addLabel(this, font::kFigures, pointIn(this, {0.305f, 0.138f}));
    addRankStars();
    addChild(CTabMainHeroState_Main::create(type));
    addUnlockButton();
    return true;
}

void CHeroStateItemBar::addRankStars() {
    engine::Vec2 place = pointIn(this, {0.12f, 0.08f});
    // Taken by reference so that the new sprite lands in `m_stars`, where `refresh` finds it. The
    // next place depends on the width of the star just made: a star 40 wide puts its neighbour 36
    // further right, so they overlap a little.
    for (qel::CSprite*& star : m_stars) {
        star = addSprite(this, kUnlitRankStar, place);
        place.x += kStarStep * star->getContentSize().width;
    }
}

void CHeroStateItemBar::addUnlockButton() {
    const UnlockPrice price = unlockPriceOf(m_eDragon);
    // A parent for the button and the words, so that `refresh` can show or hide both with one
    // call. Their places are still measured on the card, not on this group.
    m_pUnlockGroup = addSprite(this, {});
    addButton(m_pUnlockGroup, CUpdateButton::create(buttonTypeFor(price.currency), price.amount),
              pointIn(this, {0.88f, 0.15f}), {this, &CHeroStateItemBar::onTouchUnLockButton});
    addSprite(m_pUnlockGroup, "share_039.png", pointIn(this, {0.75f, 0.15f}));
}

void CHeroStateItemBar::onEnter() {
    CSprite::onEnter();
    m_subscriptions.add(event::kReloadHeroAll, this, &CHeroStateItemBar::refresh);
    // Catches up with changes made while the card was out of the scene and heard no events.
    refresh();
}

void CHeroStateItemBar::onExit() {
    // Matches the subscription made in `onEnter`; without it, each new entry would add another.
    m_subscriptions.clear();
    CSprite::onExit();
}

// Reads everything anew and fires nothing itself, so it can answer the reload event without
// setting off another. Levels are stored from 0 and shown from 1: a stored 4 reads as 5.
void CHeroStateItemBar::refresh() {
    const bool isOwned = CDataUser::isOwned(m_eDragon);
    m_pPortrait->setColor(isOwned ? engine::kWhite : kLockedTint);
    m_pUnlockGroup->setVisible(!isOwned);
    setNumber(m_pLevelLabel, CDataUser::getHeroLevel(m_eDragon) + 1);
    lightMarks(m_stars, CDataUser::getAdvancedLevel(m_eDragon), {kLitRankStar, kUnlitRankStar});
}

// The price is looked up again, and only its currency is sent along with the dragon. The card
// changes nothing here and stays locked until a later `refresh` finds the dragon owned.
void CHeroStateItemBar::onTouchUnLockButton() {
    CEventBus::fireEvent(event::kHeroUnlock,
                         makePayload({{event::key::kHeroUnlockType, toDragonType(m_eDragon)},
                                      {event::key::kPayType, unlockPriceOf(m_eDragon).currency}}));
}
