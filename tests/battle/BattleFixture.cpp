/*
 * Sets up a battle from tables that the test writes, plays it by touches and events, and reads the
 * outcome back from the pools and from the recorded events. The constructor levels the magic and
 * starts listening. `start` then writes the level files before it creates the layers, and the
 * readers work only after that. The destructor stops listening and turns any logged error into a
 * failure.
 */
#include "tests/battle/BattleFixture.h"

#include "engine/storage/Files.h"
#include "game/battle/layers/CLayerGameControl.h"
#include "libQel/common/CPoint.h"

#include <json/json.h>

#include <filesystem>

namespace test {
namespace {

void loadSheets() {
    for (const std::string sheet : {"dragon1", "effect", "effect1", "item", "magic", "monster",
                                    "newUI", "prize", "prop", "share"})
        engine::FrameCache::get().addSheet("image/" + sheet + ".plist");
}

/// Gives every magic the same plain numbers, at the level that a new player has.
void levelOutMagic(float shotAttack, int burstCost) {
    for (MagicType type : kMagicTypes) {
        // The player's level is set to that of the row being changed, so that `BattleTest::row`,
        // which looks up the current level, finds this same row.
        CDataUser::setMagicLevel(type, 1);
        CDataMagic& row = *CDataApp::getDataMagic(type, 1);
        const MagicKind* kind = findMagicKind(type);
        // A type without a kind, or whose kind does not fly, gets an attack of 0.
        row.setAttack(kind && kind->motion == MagicKind::Motion::Flies ? shotAttack : 0);
        row.setFireCostGold(burstCost);
        row.setFireInterval(0.5f);
        row.setShootCount(1);
        row.setShootInterval(0.25f);
        row.setSpeed(400);
        row.setAreaRange(100);
        row.setTimeRange(3);
        row.setEffectValue(1);
    }
}

} // namespace

BattleTest::BattleTest() {
    loadSheets();
    levelOutMagic(kShotAttack, kBurstCost);
    CDataUser::setGoldCount(kGold);
    CDataUser::setHeroBaseHp(kLife);

    using namespace event;
    for (const char* name :
         {kGameFinish, kGameBeforeFireMagic, kGameSceneShake, kGamePrize, kGameGuide, kHeroHurt,
          kHeroDisappear, kSkillEffect, kCreamEffect, kReloadAsset, kShowDialogConfirm}) {
        // The handler outlives the loop, so it holds its own copy of `name`. It also holds `this`,
        // so it must be off the bus before the fixture goes.
        const auto record = [this, name](qel::CEventData* data) { m_heard[name].push_back(data); };
        qel::CEventBus::registerEvent(m_listening.emplace_back(qel::CEvent{name, record}));
    }
}

BattleTest::~BattleTest() {
    for (const qel::CEvent& each : m_listening)
        qel::CEventBus::unregisterEvent(each);
    // A test that causes an error on purpose has to clear the log before it ends.
    EXPECT_THAT(m_log.errors(), testing::IsEmpty());
}

CDataMagic& BattleTest::row(MagicType type) {
    return *CDataApp::getDataMagic(type, CDataUser::getMagicLevel(type));
}

void BattleTest::addItem(engine::Vec2 place, float hp, const WayPoints* path) {
    level().addFrontItem(CDataItem::create(0, 11002, hp, path ? 200 : 0, 0, 0, path, place));
}

void BattleTest::writeLevel(const std::vector<Foe>& foes) const {
    Json::Value kinds;
    Json::Value waves;
    for (const Foe& foe : foes) {
        // The path is named after the index that its wave is about to get, so the size is read
        // before the wave is appended: the first foe's path is "0", the second's "1".
        const std::string path = std::to_string(waves.size());
        level().addPath(path, PathGroup::None, foe.path);

        // Each foe adds an entry of its own, even when an earlier foe has the same id.
        Json::Value& kind = kinds.append({});
        kind["id"] = foe.id;
        kind["baseHp"] = foe.hp;
        kind["baseSpeed"] = foe.speed;
        kind["baseGlold"] = kFoeGold;
        kind["damage"] = foe.damage;
        kind["isTop"] = foe.isTop;
        kind["frameCount"] = 4;
        kind["frameInterval"] = 100;

        Json::Value& wave = waves.append({});
        wave["monsterId"] = foe.id;
        wave["monsterGrade"] = foe.grade;
        wave["time"] = foe.time;
        wave["count"] = 1;
        wave["path"].append(path);
    }
    m_player.write("json/monster.js", kinds.toStyledString());
    // The name holds the same 4 and 1 that `level` and `start` use, and they have to change
    // together.
    m_player.write("json/level_4_1.js", waves.toStyledString());
    // The player's directory is about to stand in for the packaged one, so the real assets are
    // linked into it first. After the switch `packagedPath` would no longer lead to them. Creating
    // a link that already exists throws, so a test can call `start` only once.
    for (const std::string folder : {"font", "image", "sound"}) {
        std::filesystem::create_directory_symlink(engine::Files::packagedPath(folder),
                                                  m_player.directory() + '/' + folder);
    }
    m_player.useAsPackagedDirectory();
}

void BattleTest::start(const std::vector<Foe>& foes) {
    writeLevel(foes);
    m_battle = m_stage.add(CLayerGameMain::create(4, 1));
    m_stage.add(CLayerGameControl::create());
    m_fore = m_stage.add(CLayerGameFore::create());
    stepSeconds(0.25f);
}

void BattleTest::tapButton(engine::Vec2 place) {
    // The wait has a fixed length, and the battle runs on during it.
    stepSeconds(1.1f);
    tap(place);
}

void BattleTest::fireMagic(MagicType type, engine::Vec2 target) {
    auto* data = qel::CEventData::create();
    data->setInt(event::key::kMagicType, static_cast<int>(type));
    data->set(event::key::kTargetPoint, qel::CPoint::create(target));
    qel::CEventBus::fireEvent(event::kGameFireMagic, data);
}

void BattleTest::shootAs(MagicType type, engine::Vec2 target) {
    CDataUser::setMagicUsing(type);
    // The event carries no payload, so the new type has to be in `CDataUser` before it is fired.
    qel::CEventBus::fireEvent(event::kGameChangeMagic);
    tap(target);
    stepSeconds(0.6f);
}

// `m_battle` is null until `start`, so this, `magic`, `numbers` and `countEffects` must not be
// called earlier. `prizes` needs `m_fore` in the same way.
std::vector<const CMonster*> BattleTest::monsters() const {
    return m_battle->getMonsterFactory()->getActiveMonsters();
}

std::vector<const CMagic*> BattleTest::magic() const {
    return m_battle->getMagicFactory()->getActiveMagic();
}

std::vector<const CPrize*> BattleTest::prizes() const {
    return m_fore->getPrizeFactory()->getActivePrizes();
}

std::vector<std::string> BattleTest::numbers() const {
    std::vector<std::string> texts;
    for (const CEffectString* number : findAll<CEffectString>(*m_battle)) {
        // An idle member of the pool may still be in the tree with its last text.
        if (number->getActive())
            texts.push_back(number->getText());
    }
    return texts;
}

bool BattleTest::shows(const engine::Sprite& sprite, const std::string& picture) {
    const qel::CSprite* model = qel::CSprite::create(picture);
    // Both are compared because pictures on different sheets can have equal rects, and pictures on
    // one sheet share a texture.
    return sprite.getFrame().texture == model->getFrame().texture &&
           sprite.getTextureRect() == model->getTextureRect();
}

int BattleTest::countEffects(const CDataEffect& type) const {
    return static_cast<int>(std::ranges::count_if(
        m_battle->getMagicFactory()->getEffects()->getMembers(),
        [&](const CEffect* each) { return each->getActive() && each->getType() == type.type; }));
}

int BattleTest::lastInt(const char* event, const char* key) {
    // The -1 means either that the event was never fired or that its last payload lacks the key.
    // That last payload must not be null.
    return heard(event).empty() ? -1 : heard(event).back()->getInt(key).value_or(-1);
}

bool BattleTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    // The time is cut down to whole frames, and the condition is first looked at after a frame has
    // run. A time shorter than one frame therefore gives false without asking.
    for (int frames = static_cast<int>(seconds / kFrameSeconds); frames > 0; --frames) {
        stepFrames();
        if (condition())
            return true;
    }
    return false;
}

} // namespace test
