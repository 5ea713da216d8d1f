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
    monster->setBaseGold(row["baseGlold"].asInt());
    monster->setFactorHp(row["factorHp"].asFloat());
    monster->setFactorSpeed(row["factorSpeed"].asFloat());
    monster->setFactorDefence(row["factorDefence"].asFloat());
    monster->setFactorGold(row["factorGlold"].asFloat());
    monster->setFrameCount(row["frameCount"].asInt());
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
    return found == table.end() ? nullptr : found->second->clone();
}
