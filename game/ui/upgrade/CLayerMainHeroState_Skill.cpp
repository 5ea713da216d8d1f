/*
 * Fills an upgrade panel with a dragon's skill, driven by one table row per dragon. The row gives
 * the currency, the figures in the description and where those figures go. `init` places
 * everything and writes the duration, which never changes with level, while `refresh` writes the
 * level, the harm and the next step. The two count functions work from the table alone and need no
 * panel.
 */
#include "game/ui/upgrade/CLayerMainHeroState_Skill.h"

#include "game/data/CDataUser.h"
#include "game/data/Events.h"
#include "game/data/Global.h"
#include "game/ui/upgrade/DragonArt.h"

namespace {

struct Skill {
    // Sets both what the upgrade costs and how its button looks.
    PayType payType;
    // The harm at level n is `baseHarm + harmPerLevel * n`. The first row grows, with 6000 at
    // level 3. The second falls, with 70 at level 1 and 62 at level 3; it is still 2 at level 18
    // and would be negative from 19 on.
    int baseHarm;
    int harmPerLevel;
    // Zero means that the description names no duration; no label is made and `secondsGap` goes
    // unused.
    int seconds;
    /// The gaps in the description, as shares of its size.
    engine::Vec2 harmGap;
    engine::Vec2 secondsGap;
};

/// By dragon.
constexpr std::array<Skill, kDragons.size()> kSkills{{
    {PayType::Gold, 0, 2000, 0, {0.24f, 0.15f}, {}},
    {PayType::Gold, 74, -4, 20, {0.12f, 0.11f}, {0.05f, 0.41f}},
    {PayType::Gold, 0, 100, 20, {0.12f, 0.145f}, {0.05f, 0.43f}},
    {PayType::Diamonds, 74, -4, 20, {0.18f, 0.155f}, {0.05f, 0.44f}},
}};

constexpr const char* kLevelCaption = "ui_026.png";

// Throws for a type that is no dragon, and `init` calls it before setting up the base panel.
const Skill& skillRowOf(DragonType type) {
    return kSkills.at(indexOf(toDragonId(type)));
}

} // namespace

int CLayerMainHeroState_Skill::countSkillHarm(DragonType type, int n) {
    return skillRowOf(type).baseHarm + skillRowOf(type).harmPerLevel * n;
}

int CLayerMainHeroState_Skill::countSkillTime(DragonType type) {
    return skillRowOf(type).seconds;
}

bool CLayerMainHeroState_Skill::init(DragonType type) {
    const PayType payType = skillRowOf(type).payType;
    if (!CLayerUpgradePanel::init(type, {event::kHeroSkillUpgrade, event::key::kHeroSkillType,
                                         event::kReloadHeroSkill, payType, buttonTypeFor(payType)}))
        return false;
    addDescription();
    addSprite(this, kLevelCaption, {750, 312});
    m_pLevelLabel = addLabel(this, font::kRank, {790, 312});

    addSprite(getNextLevelLine(), "ui_025.png", {700, 110});
    addSprite(getNextLevelLine(), kLevelCaption, {800, 115})->setScale(0.8f);
    m_pNextLevelLabel = addLabel(getNextLevelLine(), font::kRank, {835, 115});
    // Passes a pointer to the member, not its value, so the flag can be read or set later.
    addOneMaxButton(&Global::m_bSkillMaxPending);
    return true;
}

void CLayerMainHeroState_Skill::addDescription() {
    const DragonArt& art = artOf(getDragon());
    addSprite(this, art.skillName, {645, 310});
    qel::CSprite* text = addSprite(this, art.skillText, {625, 200});
    addSprite(this, art.skillIcon, {500, 320});

    const Skill& skill = skillRowOf(getType());
    // A child of the description, placed by shares of its size, so the number stays in its gap
    // wherever the text is moved. It is kept in a field because `refresh` rewrites it.
    m_pHarmLabel = addLabel(text, font::kFigures, pointIn(text, skill.harmGap));
    if (const int seconds = countSkillTime(getType()); seconds > 0)
        setNumber(addLabel(text, font::kFigures, pointIn(text, skill.secondsGap)), seconds);
}

// The level is raised by one first and used that way throughout: a stored 0 shows level 1, the
// harm for 1 and a next level of 2.
void CLayerMainHeroState_Skill::refresh() {
    const int level = CDataUser::getSkillLevel(getDragon()) + 1;
    setNumber(m_pLevelLabel, level);
    setNumber(m_pHarmLabel, countSkillHarm(getType(), level));
    setNumber(m_pNextLevelLabel, level + 1);
    // Because `level` is already one above the stored value, `<=` is right here where the rank
    // panel uses `<`. With a limit of 10, a stored 9 still has a next level and a stored 10 has
    // none.
    showNextLevel(level <= kMaxSkillLevel, countSkillCoin(getType(), level));
}
