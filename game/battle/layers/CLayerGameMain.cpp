/*
 * Builds the field node by node from the level's record, then lets callbacks from its factories
 * drive the battle. Touches become an aim and a wish to fire; the magic factory calls back once a
 * burst is paid for, and that is when the field freezes or the cost floats up. Kills are tallied
 * and booked once a frame in refresh, while items are booked at once. Both endings wait out a
 * delay before the result goes onto the event bus. init must have succeeded before onEnter, which
 * uses the factories made there.
 */
#include "game/battle/layers/CLayerGameMain.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFactory.h"
#include "game/battle/hero/CBorder.h"
#include "game/battle/hero/CHero.h"
#include "game/battle/items/CItemFactory.h"
#include "game/battle/items/CPropsFactory.h"
#include "game/battle/layers/LevelResult.h"
#include "game/battle/magic/CMagicFactory.h"
#include "game/battle/monsters/CMonster.h"
#include "game/battle/monsters/CMonsterFactory.h"
#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/platform/CAnalytics.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/action/CCallDelay.h"
#include "libQel/action/CCallInstant.h"
#include "libQel/common/CString.h"

using engine::Vec2;
using qel::CEventBus;

namespace {

// Drawing order from back to front. The lifted values keep back items, monsters and front items in
// their usual order among themselves, but move them above the numbers and still below the magic.
enum BattleZOrder : int {
    kBackPropsZ = -1,
    kBorderZ = 0,
    kBackItemsZ = 100,
    kMonstersZ = 200,
    kFrontPropsZ = 300,
    kFrontItemsZ = 400,
    kTopMonstersZ = 420,
    kNumbersZ = 450,
    kLiftedBackItemsZ = 510,
    kLiftedMonstersZ = 550,
    kLiftedFrontItemsZ = 560,
    kMagicZ = 600,
};

constexpr Vec2 kBorderDesignSize{2000.0f, 1500.0f};
constexpr float kWinDelaySeconds = 3.0f;
constexpr float kLossDelaySeconds = 0.8f;
// The bomb's span sets both how long the monsters stand still and when they die, so the two must
// stay one value. The skill's span is for the hold alone.
constexpr float kNuclearSeconds = 3.4f;
constexpr float kSkillSeconds = 2.0f;

// Compares with the dragon's place in the field, not with where its body is now, so it also works
// while the dragon is fallen. A touch exactly level with it counts as above.
bool isAboveFireLine(const engine::Touch& touch) {
    return touch.location.y >= dragonPlace().y;
}

} // namespace

CLayerGameMain* CLayerGameMain::create(int stage, int level) {
    return engine::create<CLayerGameMain>(stage, level);
}

bool CLayerGameMain::init(int stage, int level) {
    engine::log::info("[CLayerGameMain::init]");
    // The record comes first because buildField and the item count read it. A level without one is
    // refused before anything is built.
    m_pLevel = CDataApp::getDataLevel(stage, level);
    if (!m_pLevel || !CPhysicsLayer::init() || !buildField())
        return false;
    // Counts down in onItemDisappear. winGame takes zero as a cleared field and subtracts the rest
    // from the same getItemCount to tell how many were destroyed.
    m_iItemsLeft = m_pLevel->getItemCount();
    setAnchor({});

    listenTouchBegan(this, &CLayerGameMain::onTouchBegan);
    listenTouchMoved(this, &CLayerGameMain::onTouchMove);
    listenTouchEnded(this, &CLayerGameMain::onTouchEnded);
    // A cancelled touch must end like a lifted one, or it would stay counted and the fire would go
    // on.
    listenTouchCancelled(this, &CLayerGameMain::onTouchEnded);
    return true;
}

bool CLayerGameMain::buildField() {
    const Vec2 borderSize = scaleToScreen(kBorderDesignSize);
    CBorder* border = CBorder::create(this, {borderSize.x, borderSize.y});
    m_pNumbers = CEffectStringFactory::create();
    if (!border || !m_pNumbers)
        return false;
    border->setPosition(PointCenter);
    addChild(border, kBorderZ);
    addChild(m_pNumbers, kNumbersZ);

    m_pBackItems = addItems(m_pLevel->getDataItemArrayBack(), kBackItemsZ);
    m_pFrontItems = addItems(m_pLevel->getDataItemArrayFront(), kFrontItemsZ);
    // The chain stops at the first part that fails, and init then fails as a whole.
    return m_pBackItems && m_pFrontItems &&
           addProps(m_pLevel->getDataPropsArrayBack(), kBackPropsZ) &&
           addProps(m_pLevel->getDataPropsArrayFront(), kFrontPropsZ) && addMonsters() &&
           addMagic();
}

bool CLayerGameMain::addProps(const CDataLevel::Props& records, int zOrder) {
    CPropsFactory* props = CPropsFactory::create();
    if (!props)
        return false;
    addChild(props, zOrder);
    props->load(records);
    return true;
}

CItemFactory* CLayerGameMain::addItems(const CDataLevel::Items& records, int zOrder) {
    CItemFactory* items = CItemFactory::create(this);
    if (!items)
        return nullptr;
    // Set before the items are loaded, so that none can vanish unheard and leave the count too
    // high.
    items->listenItemDisappear({this, &CLayerGameMain::onItemDisappear});
    addChild(items, zOrder);
    items->load(records);
    return items;
}

bool CLayerGameMain::addMonsters() {
    m_pMonsters = CMonsterFactory::create(this);
    if (!m_pMonsters)
        return false;
    m_pMonsters->listenMonsterDisappear({this, &CLayerGameMain::onMonsterDisappear});
    m_pMonsters->listenMonsterPlayOut({this, &CLayerGameMain::onMonsterPlayOut});
    addChild(m_pMonsters, kMonstersZ);
    // A child of the layer in its own right: at 420 it is drawn over the front items at 400, which
    // the factory's own 200 would not allow.
    addChild(m_pMonsters->getTopContainer(), kTopMonstersZ);
    return true;
}

bool CLayerGameMain::addMagic() {
    m_pMagic = CMagicFactory::create(this);
    if (!m_pMagic)
        return false;
    m_pMagic->listenBeforeFire({this, &CLayerGameMain::onBeforeFireMagic});
    addChild(m_pMagic, kMagicZ);
    return true;
}

void CLayerGameMain::onEnter() {
    CPhysicsLayer::onEnter();
    m_events.add(event::kHeroDisappear, this, &CLayerGameMain::onHeroDisappear);
    startGame();
    schedule(&CLayerGameMain::refresh);
}

void CLayerGameMain::onExit() {
    CPhysicsLayer::onExit();
    m_events.clear();
    unschedule(&CLayerGameMain::refresh);
    m_pMagic->stopFire();
    // A finger lifted after the layer has left may go unheard. With a stale count of 1, the next
    // touch would make it 2 and its end 1, so the fire would not stop.
    m_iTouchCount = 0;
    m_bLowTouch = false;
}

void CLayerGameMain::startGame() {
    // The layer can be entered again in mid-battle. The waves and the dragon then carry on as they
    // were, while the music and the analytics start are repeated.
    if (!m_pMonsters->getIsLoaded()) {
        m_pMonsters->load(m_pLevel->getMonsterArray());
        m_pMagic->resetDragon();
    }
    runAction(qel::CCallInstant::create(this, &CLayerGameMain::playBackgroundMusic));
    CAnalytics::startLevel(getLevelName());
}

void CLayerGameMain::playBackgroundMusic() {
    constexpr float kVolume = 0.4f;
    constexpr std::array kStageMusic{sound::kForestMusic, sound::kSeaMusic, sound::kDesertMusic};
    CSoundFactory::setBackgroundMusicVolume(kVolume);
    // Stage 1 gives index 0. Stage 0 gives -1, which the cast turns into a huge number, so one
    // comparison refuses stages both below and above the list and leaves the music alone.
    if (const auto index = static_cast<std::size_t>(getStage() - 1); index < kStageMusic.size())
        CSoundFactory::playBackgroundMusic(kStageMusic[index]);
}

std::string CLayerGameMain::getLevelName() const {
    return qel::CString::intToKey(getStage(), getLevel());
}

std::vector<const CItem*> CLayerGameMain::getActiveItems() const {
    std::vector<const CItem*> items;
    collectActive(m_pBackItems->getMembers(), items);
    collectActive(m_pFrontItems->getMembers(), items);
    return items;
}

// Touch.

void CLayerGameMain::onTouchBegan(qel::CLayer*, const engine::Touch& touch) {
    if (!isAboveFireLine(touch)) {
        m_bLowTouch = true;
        return;
    }
    ++m_iTouchCount;
    aimAt(touch);
    m_pMagic->startFire();
}

void CLayerGameMain::onTouchMove(qel::CLayer*, const engine::Touch& touch) {
    // A finger over the dragon itself keeps the last aim, because from so near a tiny move would
    // swing the direction widely.
    const auto dragon = engine::Rect::around(dragonPlace(), m_pMagic->getHero()->getContentSize());
    if (dragon.contains(touch.location) || !isAboveFireLine(touch))
        return;
    aimAt(touch);
    if (m_bLowTouch)
        m_pMagic->startFire();
}

void CLayerGameMain::onTouchEnded() {
    if (--m_iTouchCount <= 0)
        m_pMagic->stopFire();
    m_bLowTouch = false;
}

void CLayerGameMain::aimAt(const engine::Touch& touch) {
    // PointNull for the start lets the magic factory work out the dragon's own position. The
    // target goes over in this layer's coordinates.
    m_pMagic->setFireDirection(PointNull, toLocal(touch.location));
}

// What goes with firing.

void CLayerGameMain::onBeforeFireMagic(qel::CEventData* data) {
    constexpr Vec2 kCostOffset{100.0f, 0.0f};
    // Only the gold payment sends a cost. A bomb or a skill is paid with a charge, so its event
    // has no such key and reads as 0.
    const int cost = data->getInt(event::key::kFireCostGold).value_or(0);

    // The bomb is tested first, so it wins whatever the skill code says. payGold clears that code
    // before it announces, which is how a plain shot gets to the last branch; a free one shows no
    // number.
    if (data->getInt(event::key::kMagicType) == static_cast<int>(MagicType::Nuclear))
        onBeginDarkBackground();
    else if (Global::sharedCenter()->m_iSkillCode != SkillCode::None)
        onBeginDarkBackground1();
    else if (cost > 0)
        floatGold(dragonPlace() + kCostOffset, '-', cost);
}

void CLayerGameMain::onBeginDarkBackground() {
    holdField(kNuclearSeconds);
    // The kill has been paid for, so it has a clock of its own that no later magic stops.
    runAction(callAfter(kNuclearSeconds, [this] { m_pMonsters->setAllMonsterHp(0.0f); }));
}

void CLayerGameMain::onBeginDarkBackground1() {
    holdField(kSkillSeconds);
}

void CLayerGameMain::holdField(float seconds) {
    m_pMonsters->setZOrder(kLiftedMonstersZ);
    m_pBackItems->setZOrder(kLiftedBackItemsZ);
    m_pFrontItems->setZOrder(kLiftedFrontItemsZ);
    // Only the latest hold may lower the field. A skill used 2 seconds into the bomb's 3.4 moves
    // the end to second 4; without this stop, the older delay would drop the field while the skill
    // still holds it.
    stopAction(m_pDarkDelay);
    m_pDarkDelay =
        runAction(qel::CCallDelay::create(seconds, this, &CLayerGameMain::onEndDarkBackground));
    m_pMonsters->setAllMonsterStop(seconds);
}

// Undoes the three changes of order made by holdField, so these values must match those given in
// buildField.
void CLayerGameMain::onEndDarkBackground() {
    m_pMonsters->setZOrder(kMonstersZ);
    m_pBackItems->setZOrder(kBackItemsZ);
    m_pFrontItems->setZOrder(kFrontItemsZ);
}

void CLayerGameMain::floatGold(Vec2 point, char sign, int gold) {
    // A char added to a string joins them as text: '-' and 75 become "-75g".
    m_pNumbers->generate(point, effect::kMonsterGold, sign + std::to_string(gold) + 'g');
}

// Gains.

void CLayerGameMain::onMonsterDisappear(CMonster* monster) {
    // A monster that goes in any other state earns nothing and is not counted as a kill.
    if (monster->getState() != MonsterState::HitByMagic)
        return;
    m_iAllGainGold += monster->getGold();
    m_iPendingDiamonds += monster->getDiamont();
    ++m_iAllDestoryMonster;
}

void CLayerGameMain::refresh(float) {
    // Each tally is taken and zeroed in one step, so no kill is booked twice. Two kills of 30 and
    // 50 gold in one frame become a single booking of 80 and a single reload event.
    const int gold = std::exchange(m_iAllGainGold, 0);
    const int kills = std::exchange(m_iAllDestoryMonster, 0);
    const int diamonds = std::exchange(m_iPendingDiamonds, 0);
    if (gold > 0) {
        CDataUser::plusAllGainGold(gold);
        CDataUser::plusGoldCount(gold);
        engine::log::info("[CLayerGameMain::refresh]m_iAllGainGold = %d", gold);
    }
    // Apart from the gold, since a monster that carries none still counts as destroyed.
    if (kills > 0) {
        CDataUser::plusAllDestoryMonster(kills);
        engine::log::info("[CLayerGameMain::refresh] m_iAllDestoryMonster = %d", kills);
    }
    if (diamonds > 0)
        CDataUser::plusDiamontCount(diamonds);
    if (gold > 0 || diamonds > 0)
        CEventBus::fireEvent(event::kReloadAsset);
}

void CLayerGameMain::onItemDisappear(CItem* item) {
    --m_iItemsLeft;
    CDataUser::plusAllGainGold(item->getGold());
    CDataUser::plusAllDestoryBuilding(1);
    floatGold(item->getTop(), '+', item->getGold());
    CDataUser::plusGoldCount(item->getGold());
    CDataUser::plusDiamontCount(item->getDiamont());
    // Fired after the bookings, so that a listener reads the new totals.
    CEventBus::fireEvent(event::kReloadAsset);
}

// The two ends.

void CLayerGameMain::onMonsterPlayOut() {
    // The level is scored when the delay ends, so what is gained or lost in those seconds still
    // counts.
    runAction(qel::CCallDelay::create(kWinDelaySeconds, this, &CLayerGameMain::winGame));
}

void CLayerGameMain::onHeroDisappear() {
    runAction(qel::CCallDelay::create(kLossDelaySeconds, this, &CLayerGameMain::loseGame));
}

void CLayerGameMain::winGame() {
    const int stage = getStage();
    const int level = getLevel();
    const int stars = countStars(CDataUser::getHeroHp(), CDataUser::getHeroBaseHp());
    const LevelResult result{.stage = stage,
                             .level = level,
                             .isWin = true,
                             .stars = stars,
                             .isClear = m_iItemsLeft == 0,
                             .gold = countWinGold(stage, level, stars),
                             .monsterCount = m_pMonsters->getDisapearMonsterCount(),
                             .itemCount = m_pLevel->getItemCount() - m_iItemsLeft,
                             .monsterMaxCount = m_pMonsters->getMaxMonsterCount(),
                             .itemMaxCount = m_pLevel->getItemCount()};

    // After the last level there is no next one to open, and both calls are skipped.
    if (isLevel(m_pLevel->getNextStage(), m_pLevel->getNextLevel())) {
        CDataUser::setLevelLock(stage, level, false);
        CDataUser::setLastStageLevel(m_pLevel->getNextStage(), m_pLevel->getNextLevel(), false);
    }
    CDataUser::setLevelCup(stage, level, result.isClear, false);
    CDataUser::setLevelStar(stage, level, stars, false);
    // Paid for each win, a repeated one too.
    CDataUser::plusGoldCount(result.gold);

    CAnalytics::finishLevel(getLevelName());
    // Comes after the cup and the stars are stored, so that the totals can include this level.
    CAnalytics::setUserLevel(
        qel::CString::intToKey(CDataUser::getAllStar(), CDataUser::getAllCup()));
    // Last of all, so that whoever hears it finds the results already stored.
    CEventBus::fireEvent(event::kGameFinish, result.toPayload());
}

// Stores nothing and takes nothing back: what kills and items brought during the battle has
// already been booked.
void CLayerGameMain::loseGame() {
    CAnalytics::failLevel(getLevelName());
    CEventBus::fireEvent(event::kGameFinish,
                         LevelResult{.stage = getStage(), .level = getLevel()}.toPayload());
}
