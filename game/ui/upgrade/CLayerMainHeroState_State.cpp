/*
 * Shows a dragon's life, damage and speed ratings beside those of the top level, with the price of
 * the next level. `kLines` drives both halves: `init` makes one label for each row, and `refresh`
 * fills each label from the row with the same index. The base panel calls `refresh` on entering
 * and on each reload event, and handles the tap on the upgrade button.
 */
#include "game/ui/upgrade/CLayerMainHeroState_State.h"

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/common/Payloads.h"

namespace {

/// One line of the panel, with the heights of its three parts.
struct RatingLine {
    const char* icon;
    const char* caption;
    float iconY;
    float captionY;
    float labelY;
    int (*rate)(DragonType, int);
};

constexpr RatingLine kLines[] = {
    {"ui_010.png", "ui_019.png", 338, 338, 330, CLayerMainHeroState_State::countHeroLife},
    {"ui_032.png", "ui_018.png", 265, 263, 255, CLayerMainHeroState_State::countHeroHarm},
    {"ui_033.png", "ui_017.png", 188, 188, 180, CLayerMainHeroState_State::countHeroSpeed},
};
constexpr float kIconX = 500.0f;
constexpr float kCaptionX = 570.0f;
constexpr float kLabelX = 690.0f;

// Levels count from 1, so even the lowest rating holds one step: life at level 1 is 200 + 20 =
// 220, before `atRankOf` scales it.
constexpr int kBaseLife = 200;
constexpr int kLifePerLevel = 20;
/// By dragon.
constexpr std::array kBaseHarm{200, 900, 2000, 2200};
constexpr int kHarmPerLevel = 10;
constexpr double kBaseSpeed = 2.0;
constexpr double kSpeedPerLevel = 0.128;

int atRankOf(DragonType type, int rating) {
    return scaleByAdvance(rating, CDataUser::getAdvancedLevel(toDragonId(type)));
}

} // namespace

int CLayerMainHeroState_State::countHeroLife(DragonType type, int n) {
    return atRankOf(type, kBaseLife + kLifePerLevel * n);
}

int CLayerMainHeroState_State::countHeroHarm(DragonType type, int n) {
    return atRankOf(type, kBaseHarm[indexOf(toDragonId(type))] + kHarmPerLevel * n);
}

// Neither dragon nor rank counts here; the unnamed parameter keeps the signature that
// `RatingLine::rate` needs. The cast drops the fraction, so the rating is still 2 at level 7
// (2.896) and becomes 3 at level 8 (3.024).
int CLayerMainHeroState_State::countHeroSpeed(DragonType, int n) {
    return static_cast<int>(kBaseSpeed + kSpeedPerLevel * n);
}

bool CLayerMainHeroState_State::init(DragonType type) {
    // The base goes first because it makes the sprite that `getNextLevelLine` returns.
    if (!CLayerUpgradePanel::init(type,
                                  {event::kHeroStateUpgrade, event::key::kHeroStateType,
                                   event::kReloadHeroState, PayType::Gold, UpdateButtonType::Gold}))
        return false;
    for (const RatingLine& line : kLines) {
        addSprite(this, line.icon, {kIconX, line.iconY});
        addSprite(this, line.caption, {kCaptionX, line.captionY});
        m_ratingLabels.emplace_back(addLabel(this, font::kFigures, {kLabelX, line.labelY}));
    }
    addSprite(getNextLevelLine(), "ui_021.png", {700, 110});
    addSprite(getNextLevelLine(), "ui_015.png", {780, 110});
    m_pNextLevelLabel = addLabel(getNextLevelLine(), font::kFigures, {808, 105});
    addOneMaxButton(&Global::m_bStateMaxPending);
    return true;
}

void CLayerMainHeroState_State::refresh() {
    // Stored levels count from 0 and the ratings from 1, so the top level and the dragon's own
    // both get 1 added.
    constexpr int kTopLevel = kMaxHeroLevel + 1;
    const int level = CDataUser::getHeroLevel(getDragon()) + 1;
    for (std::size_t i = 0; i < m_ratingLabels.size(); ++i) {
        m_ratingLabels[i]->setText(std::to_string(kLines[i].rate(getType(), level)) + " / " +
                                   std::to_string(kLines[i].rate(getType(), kTopLevel)));
    }
    setNumber(m_pNextLevelLabel, level + 1);
    showNextLevel(level < kTopLevel, countHeroUpGradeCoin(getType(), level));
    qel::CEventBus::fireEvent(event::kReloadHeroAll);
}
