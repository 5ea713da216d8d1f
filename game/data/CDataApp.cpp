/*
 * Fills the tables for magic, shop and achievements when the single instance is made, and answers
 * lookups from maps by key. Magic rows come from a JSON file, the other two tables from constant
 * arrays, and levels are made one by one on request. The static lookups go through getInstance,
 * which builds the registry when there is none, and they hand out plain pointers while the maps
 * hold the records.
 */
#include "game/data/CDataApp.h"

#include "engine/core/Log.h"
#include "game/data/CDataUser.h"
#include "libQel/json/CJson.h"

namespace {

constexpr const char* kMagicFile = "json/magic.js";
/// The file gives speeds and attacks in units of its own.
constexpr double kSpeedUnit = 5.0;
// An attack of 2 in the file becomes 100.
constexpr double kAttackUnit = 50.0;

// In a Pack row buyCount holds a PackCode rather than an amount. The rows paid by Offer have a
// payCount of 0.
struct ShopRow {
    BuyType buyType;
    int index;
    int buyCount;
    int giveCount;
    PayType payType;
    int payCount;
};

constexpr int pack(PackCode code) {
    return static_cast<int>(code);
}

constexpr ShopRow kShopRows[] = {
    {BuyType::Gold, 0, 10000, 0, PayType::Diamonds, 10},
    {BuyType::Gold, 1, 20000, 0, PayType::Diamonds, 20},
    {BuyType::Gold, 2, 30000, 0, PayType::Diamonds, 30},
    {BuyType::Gold, 3, 50000, 0, PayType::Diamonds, 50},
    {BuyType::Diamonds, 0, 20, 0, PayType::Offer, 0},
    {BuyType::Diamonds, 1, 80, 10, PayType::Offer, 0},
    {BuyType::Diamonds, 2, 150, 30, PayType::Offer, 0},
    {BuyType::Diamonds, 3, 300, 100, PayType::Offer, 0},
    {BuyType::Pack, 0, pack(PackCode::BigGift), 1, PayType::Offer, 0},
    {BuyType::Pack, 1, pack(PackCode::RandomAdvancePoints), 1, PayType::Offer, 0},
    {BuyType::Pack, 2, pack(PackCode::RedAdvancePoints), 0, PayType::Offer, 0},
    {BuyType::Pack, 3, pack(PackCode::BlueAdvancePoints), 0, PayType::Offer, 0},
    {BuyType::Pack, 4, pack(PackCode::GreenAdvancePoints), 0, PayType::Offer, 0},
    {BuyType::Pack, 5, pack(PackCode::BlackAdvancePoints), 0, PayType::Offer, 0},
};

struct AchievRow {
    AchievType id;
    int targets[kAchievTierCount];
    RewardType rewardType;
    int rewards[kAchievTierCount];
};

constexpr AchievRow kAchievRows[] = {
    {AchievType::ThreeStarLevels, {1, 3, 5}, RewardType::Gold, {300, 500, 1000}},
    {AchievType::Stars, {30, 60, 90}, RewardType::Gold, {3000, 5000, 8000}},
    {AchievType::ItemsDestroyed, {50, 80, 120}, RewardType::Gold, {5000, 8000, 15000}},
    {AchievType::GoldGained, {30000, 50000, 80000}, RewardType::Diamonds, {5, 10, 15}},
    {AchievType::MonstersDestroyed, {1000, 3000, 5000}, RewardType::Gold, {2000, 5000, 8000}},
    {AchievType::Cups, {10, 20, 30}, RewardType::Gold, {2000, 3000, 5000}},
    {AchievType::MoreCups, {10, 20, 30}, RewardType::Gold, {2000, 3000, 5000}},
    {AchievType::BlueShotLevel, {3, 5, 8}, RewardType::Diamonds, {10, 20, 30}},
    {AchievType::IceBombLevel, {3, 5, 8}, RewardType::Diamonds, {10, 20, 30}},
    {AchievType::PoisonBombLevel, {3, 5, 8}, RewardType::Diamonds, {10, 20, 30}},
};

// A key that a row lacks reads as null in JsonCpp and converts to 0. A speed of 60 in the file is
// stored as 300.
CDataMagic* readMagic(const Json::Value& row) {
    CDataMagic* magic = CDataMagic::create();
    magic->setType(MagicType{row["type"].asInt()});
    magic->setLevel(row["level"].asInt());
    magic->setNextLevel(row["nextLevel"].asInt());
    magic->setNextCostGold(row["nextGold"].asInt());
    magic->setNextCostDiamont(row["nextDiamont"].asInt());
    magic->setFireInterval(row["fireInterval"].asFloat());
    magic->setShootCount(row["shootCount"].asInt());
    magic->setShootInterval(row["shootInterval"].asFloat());
    magic->setSpeed(static_cast<float>(row["speed"].asDouble() * kSpeedUnit));
    magic->setAttack(static_cast<float>(row["attack"].asDouble() * kAttackUnit));
    magic->setTimeRange(row["timeRange"].asFloat());
    magic->setAreaRange(row["areaRange"].asFloat());
    magic->setEffectValue(row["effectValue"].asFloat());
    magic->setFireCostGold(row["fireGoldCost"].asInt());
    return magic;
}

template <typename Key, typename Record>
Record* lookUp(const std::map<Key, engine::Ptr<Record>>& table, const Key& key) {
    // Unlike operator[], find adds no empty entry for a key that is missing.
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.get();
}

} // namespace

engine::Ptr<CDataApp> CDataApp::s_pDataApp;

CDataApp* CDataApp::getInstance() {
    if (!s_pDataApp)
        s_pDataApp = engine::create<CDataApp>();
    return s_pDataApp;
}

void CDataApp::destory() {
    // Pointers from earlier lookups must not be used after this unless a Ptr elsewhere still holds
    // the record.
    s_pDataApp = nullptr;
}

CDataLevel* CDataApp::getDataLevel(int stage, int level) {
    // Checked first, because operator[] below adds an entry for whatever pair it is given.
    if (!isLevel(stage, level))
        return nullptr;
    // Refers to the map's own slot, which is null on the first request; assigning through it keeps
    // the new level for later calls.
    engine::Ptr<CDataLevel>& record = getInstance()->m_levels[{stage, level}];
    if (!record)
        record = CDataLevel::create(stage, level);
    return record;
}

CDataMagic* CDataApp::getDataMagic(MagicType type, int level) {
    return lookUp(getInstance()->m_magic, {type, level});
}

CDataMagic* CDataApp::getOwnedMagic(MagicType type) {
    // With level 8 and a table that ends at 5 it tries 8, 7, 6 and 5; a level of 0 skips the loop
    // and gives null.
    for (int level = CDataUser::getMagicLevel(type); level > 0; --level) {
        if (CDataMagic* row = getDataMagic(type, level))
            return row;
    }
    return nullptr;
}

CDataShop* CDataApp::getDataShop(BuyType buyType, int index) {
    return lookUp(getInstance()->m_shop, {buyType, index});
}

CDataAchiev* CDataApp::getDataAchiev(AchievType id) {
    return lookUp(getInstance()->m_achievements, id);
}

float CDataApp::getBattleAttack(const CDataMagic& magic) {
    for (const DragonId dragon : kDragons) {
        // Only a magic that is some dragon's basic shot is scaled; another keeps its row's attack.
        if (basicShotOf(dragon) == magic.getType())
            return scaleByAdvance(magic.getAttack(), CDataUser::getAdvancedLevel(dragon));
    }
    return magic.getAttack();
}

// Runs while s_pDataApp is still unset, so these steps must write to the members directly: a
// static lookup called from here would start building another registry.
bool CDataApp::init() {
    initDataDicMagicTry();
    initDataDicShop();
    initDataDicAchiev();
    return true;
}

void CDataApp::initDataDicLevel() {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // The returned pointer is dropped; the call is made for the record that it leaves in the
        // map.
        for (int level = 1; level <= kLevelsPerStage; ++level)
            getDataLevel(stage, level);
    }
}

void CDataApp::initDataDicMagicTry() {
    qel::CJson::shareCJson()->forEachRow(kMagicFile, [this](const Json::Value& row, int) {
        CDataMagic* magic = readMagic(row);
        engine::log::info("[CDataApp::initDataDicMagicTry] type=%d speed=%f", row["type"].asInt(),
                          row["speed"].asDouble());
        // Of two rows with the same type and level, the later one stays.
        m_magic[{magic->getType(), magic->getLevel()}] = magic;
    });
}

void CDataApp::initDataDicShop() {
    for (const ShopRow& row : kShopRows)
        m_shop[{row.buyType, row.index}] =
            CDataShop::create(row.buyType, row.buyCount, row.giveCount, row.payType, row.payCount);
}

void CDataApp::initDataDicAchiev() {
    // The names bind in the order of AchievRow's fields, so a change of that order has to be made
    // here too.
    for (const auto& [id, targets, rewardType, rewards] : kAchievRows)
        m_achievements[id] = CDataAchiev::create(id, targets[0], targets[1], targets[2], rewardType,
                                                 rewards[0], rewards[1], rewards[2]);
}
