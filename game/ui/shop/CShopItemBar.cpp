/*
 * Draws one shop card from its entry and announces when its button is pressed. `init` only chooses
 * the background and remembers which entry to show. The contents are built in `reload`, on each
 * entry into the scene or on request, by looking the entry up and replacing all children. The card
 * does no buying: it fires an event that carries the entry.
 */
#include "game/ui/shop/CShopItemBar.h"

#include "game/data/CDataApp.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/widgets/CUpdateButton.h"

namespace {

// The three pictures that set one pack's card apart; the background, badge and button are common
// to all packs.
struct PackArt {
    const char* title;
    const char* text;
    const char* picture;
};

/// By PackCode, which counts from 1.
constexpr std::array<PackArt, 6> kPackArt{{
    {"ui_515.png", "ui_527.png", "ui_521.png"},
    {"ui_516.png", "ui_528.png", "ui_522.png"},
    {"ui_517.png", "ui_529.png", "ui_523.png"},
    {"ui_518.png", "ui_530.png", "ui_524.png"},
    {"ui_519.png", "ui_531.png", "ui_525.png"},
    {"ui_520.png", "ui_532.png", "ui_526.png"},
}};

// Picks a larger tier by amount, with each limit belonging to the upper tier: 999 gives share_045,
// 1000 and 9999 give share_046, and 10000 gives share_047.
const char* pictureOfGold(int amount) {
    if (amount >= 10000)
        return "share_047.png";
    return amount >= 1000 ? "share_046.png" : "share_045.png";
}

// Only two tiers here: 49 gives share_048 and 50 gives share_049.
const char* pictureOfDiamonds(int amount) {
    return amount >= 50 ? "share_049.png" : "share_048.png";
}

} // namespace

bool CShopItemBar::init(BuyType type, int index) {
    if (!CSprite::init(type == BuyType::Pack ? "ui_514.png" : "share_052.png"))
        return false;
    m_eType = type;
    m_iIndex = index;
    return true;
}

void CShopItemBar::onEnter() {
    CSprite::onEnter();
    reload();
}

void CShopItemBar::reload() {
    m_pEntry = CDataApp::getDataShop(m_eType, m_iIndex);
    // Without an entry nothing is added, which is why a new card stays blank instead of failing.
    if (!m_pEntry)
        return;
    // Clears the last build first; otherwise each entry into the scene would stack another set of
    // sprites and buttons on the card.
    removeAllChildren();
    if (m_pEntry->getBuyType() == BuyType::Pack)
        addPack();
    else
        addCurrency();
}

void CShopItemBar::addCurrency() {
    const bool isGold = m_pEntry->getBuyType() == BuyType::Gold;
    // The total, not the bought count alone, both chooses the picture and is the number printed.
    const int total = m_pEntry->getTotalCount();
    addSprite(this, isGold ? "share_053.png" : "share_054.png", {102, 403});
    addBonusBadge({45, 407});
    addSprite(this, isGold ? pictureOfGold(total) : pictureOfDiamonds(total), {102, 305});
    setNumber(addLabel(this, font::kShop, {102, 186}), total);
    addSprite(this, "share_059.png", {102, 106});
    addPriceButton({102, 60});
}

void CShopItemBar::addPack() {
    // For a pack the buy count holds its PackCode, so code 1 takes row 0 and code 6 takes row 5. A
    // code outside 1 to 6, 0 included, makes `at` throw instead of reading past the table. A new
    // pack therefore needs its row here.
    const PackArt& art = kPackArt.at(static_cast<std::size_t>(m_pEntry->getBuyCount() - 1));
    addSprite(this, art.title, {164, 403});
    addBonusBadge({55, 417});
    addSprite(this, art.picture, {174, 305});
    addSprite(this, art.text, {164, 186});
    addPriceButton({166, 60});
}

void CShopItemBar::addBonusBadge(engine::Vec2 place) {
    // The badge shows only that something is given on top, not how much.
    if (m_pEntry->getGiveCount() > 0)
        addSprite(this, "share_162.png", place);
}

void CShopItemBar::addPriceButton(engine::Vec2 place) {
    addButton(this,
              CUpdateButton::create(buttonTypeFor(m_pEntry->getPayType()), m_pEntry->getPayCount()),
              place, {this, &CShopItemBar::onTouchButtonBuy});
}

void CShopItemBar::onTouchButtonBuy() {
    qel::CEventBus::fireEvent(event::kShopBuy, makePayload(event::key::kBuyData, m_pEntry));
}
