#pragma once

#include "game/data/Dragon.h"
#include "game/data/ShopCodes.h"
#include "game/data/SkillCode.h"

/// The special magic that sent the player to the shop, to be tried again on the way back.
enum class ShopDetour : int { None = 0, Nuclear = 1, Nirvana = 2 };
enum class GiftOffer : int { None = 0, BigGift = 1, NuclearPack = 2, PrizeBox = 3, FlashSale = 4 };
enum class BagOffer : int { None = 0, BigGift = 1, RedAdvancePoints = 2, Diamonds = 3 };

/// What the battle and the menus share for the length of a run, and the prices of the dragons'
/// upgrades. Nothing here is saved.
class Global {
public:
    static Global* sharedCenter();

    /// Gold for hero level n. Like the other two prices, 0 for anything but a dragon.
    static int countHeroStateCoin(DragonType dragon, int n);
    /// The price of skill level n: diamonds for the black dragon, gold for the others.
    static int countHeroSkillCoin(DragonType dragon, int n);
    /// Advance points for the step up from advanced level n.
    static int countHeroAdvanceCoin(DragonType dragon, int n);

    // The menus.
    /// The result dialog asked the main menu to open the upgrade page.
    bool m_bGotoMagic = false;
    /// The upgrade page is showing, so the carousel ignores touches.
    bool m_bHeroPage = false;
    /// The dragon centred in the carousel.
    DragonType m_iSelectedDragonType = DragonType::None;
    bool m_bShopOpen = false;
    /// The page that the shop opens on.
    ShopTab m_iShopTab = ShopTab::Diamonds;

    // The battle.
    /// The revives of this battle plus one.
    int m_iReviveCount = 1;
    /// A revive sent the player to the shop, and is tried again on the way back.
    bool m_bRevivePending = false;
    ShopDetour m_iShopDetour = ShopDetour::None;
    /// The level of the power prize, 0 to 2, and the seconds that it still lasts.
    int m_iBulletPower = 0;
    float m_fPowerTime = 0.0f;
    SkillCode m_iSkillCode = SkillCode::None;

    // Offers that the player has confirmed. The grant that follows clears them.
    bool m_bDragonBuyPending = false;
    GiftOffer m_iGiftPending = GiftOffer::None;
    BagOffer m_iBagPending = BagOffer::None;
    bool m_bStateMaxPending = false;
    bool m_bSkillMaxPending = false;
    /// The dragon of the pending hero-level or skill-level offer.
    DragonType m_iMaxDragonType = DragonType::None;
    /// The dragon that last received the random pack of advance points.
    DragonId m_iRandomDragon = DragonId::None;
};
