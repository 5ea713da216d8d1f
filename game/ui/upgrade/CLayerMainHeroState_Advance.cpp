/*
 * Fills an upgrade panel with a dragon's essence and rank. `init` hands the base panel its events,
 * currency and button look, then adds the art and two labels; `refresh` writes the figures and
 * passes the price on to the base. It ends by telling the dragon cards to reload, because the rank
 * stars are drawn there and not on this panel.
 */
#include "game/ui/upgrade/CLayerMainHeroState_Advance.h"

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/upgrade/DragonArt.h"

namespace {

/// By dragon.
constexpr std::array kEssenceIcons{UpdateButtonType::RedEssence, UpdateButtonType::BlueEssence,
                                   UpdateButtonType::GreenEssence, UpdateButtonType::BlackEssence};

} // namespace

bool CLayerMainHeroState_Advance::init(DragonType type) {
    // The icon is looked up before the base is set up, so `type` must already be a real dragon:
    // `at` throws for an index beyond the table.
    if (!CLayerUpgradePanel::init(type, {event::kHeroAdvanceUpgrade, event::key::kHeroAdvanceType,
                                         event::kReloadHeroAdvance, PayType::AdvancePoints,
                                         kEssenceIcons.at(indexOf(toDragonId(type)))}))
        return false;
    const DragonArt& art = artOf(getDragon());
    addSprite(this, art.essenceName, {630, 310});
    addSprite(this, art.essenceText, {625, 200});
    addSprite(this, art.essenceIcon, {500, 320});

    // This label and the next three pieces hang on the next level line, so they appear and vanish
    // with it.
    m_pPointsLabel = addLabel(getNextLevelLine(), "font/num_ui_big.fnt", {780, 312});
    addSprite(getNextLevelLine(), "ui_027.png", {700, 110});
    addSprite(getNextLevelLine(), "ui_028.png", {800, 110});
    m_pNextLevelLabel = addLabel(getNextLevelLine(), font::kRank, {770, 114});
    return true;
}

// The rank is used as stored: at rank 2 the price is the one that leads on from 2, and the label
// reads 3. With 5 essence of a needed 20, the text is "( 5 / 20 )". The price is worked out at the
// top rank too, before the test for a next one.
void CLayerMainHeroState_Advance::refresh() {
    const int level = CDataUser::getAdvancedLevel(getDragon());
    const int price = countAdvanceCoin(getType(), level);
    m_pPointsLabel->setText("( " + std::to_string(CDataUser::getAdvanceNumber(getDragon())) +
                            " / " + std::to_string(price) + " )");
    setNumber(m_pNextLevelLabel, level + 1);
    showNextLevel(level < kMaxAdvancedLevel, price);
    // `CHeroStateItemBar` answers this event. Nothing that answers it may lead back to this
    // method, or the two would call each other without end.
    qel::CEventBus::fireEvent(event::kReloadHeroAll);
}
