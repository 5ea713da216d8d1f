/*
 * Turns rows of the monster table into records and works out a monster's values for its level and
 * grade. Each readTable call goes through the file again, and getDataMonster does so for a single
 * kind. The getters combine base, factor, level and grade on demand, so changes through the
 * setters show at once.
 */
#include "game/data/CDataMonster.h"

#include "libQel/json/CJson.h"

namespace {

constexpr const char* kTableFile = "json/monster.js";
constexpr float kMillisecondsPerSecond = 1000.0f;

CDataMonster* readMonster(const Json::Value& row) {
    const auto whole = [&row](const char* key) { return static_cast<float>(row[key].asInt()); };

    CDataMonster* monster = CDataMonster::create(row["id"].asInt());
    monster->setBaseHp(whole("baseHp"));
    monster->setBaseSpeed(whole("baseSpeed"));
    monster->setBaseDefence(whole("baseDefence"));
    // Keys must match the table letter for letter: jsoncpp gives null for a missing one, which
    // reads as 0 with no error.
    monster->setBaseGold(row["baseGlold"].asInt());
    monster->setFactorHp(row["factorHp"].asFloat());
    monster->setFactorSpeed(row["factorSpeed"].asFloat());
    monster->setFactorDefence(row["factorDefence"].asFloat());
    monster->setFactorGold(row["factorGlold"].asFloat());
    monster->setFrameCount(row["frameCount"].asInt());
    // A table value of 80 becomes 0.08 seconds.
    monster->setFrameInterval(whole("frameInterval") / kMillisecondsPerSecond);
    monster->setOffsetPoint({whole("offsetPointX"), whole("offsetPointY")});
    monster->setDamage(whole("damage"));
    monster->setIsTop(row["isTop"].asBool());
    return monster;
}

} // namespace

bool CDataMonster::init(int id) {
    m_iId = id;
    return true;
}

CDataMonster::Table CDataMonster::readTable() {
    Table table;
    qel::CJson::shareCJson()->forEachRow(kTableFile, [&table](const Json::Value& row, int) {
        CDataMonster* monster = readMonster(row);
        table.try_emplace(monster->getId(), monster);
    });
    return table;
}

CDataMonster* CDataMonster::getDataMonster(int id) {
    const Table table = readTable();
    const auto found = table.find(id);
    // The table goes away on return, so the caller gets a record of its own.
    return found == table.end() ? nullptr : found->second->clone();
}

float CDataMonster::getFullHp() const {
    constexpr float kPerGrade = 1.5f;
    return grow(m_fBaseHp, m_fFactorHp, kPerGrade);
}

float CDataMonster::getSpeed() const {
    constexpr float kPerGrade = 1.09f;
    return grow(m_fBaseSpeed, m_fFactorSpeed, kPerGrade);
}

float CDataMonster::getDefence() const {
    constexpr float kPerGrade = 1.09f;
    return grow(m_fBaseDefence, m_fFactorDefence, kPerGrade);
}

int CDataMonster::getGold() const {
    constexpr float kPerGrade = 1.2f;
    return static_cast<int>(grow(static_cast<float>(m_iBaseGold), m_fFactorGold, kPerGrade));
}

// Level adds and grade multiplies: base 100, factor 10, level 2 and grade 2 at 1.5 per grade give
// 120 * 2.25 = 270. A new record is at level 1 and grade 1, so one step of each is already in.
float CDataMonster::grow(float base, float perLevel, float perGrade) const {
    return (base + perLevel * static_cast<float>(m_iLevel)) *
           std::pow(perGrade, static_cast<float>(m_iGrade));
}
