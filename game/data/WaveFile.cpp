/*
 * Builds a level's monster waves from its JSON file. The reader takes the file name and the paths
 * from the level, so stage, level number and paths must be set beforehand. Each row passes
 * findFault before makeWave turns it into clones of one monster kind; a faulty row is logged and
 * the rows after it are still read.
 */
#include "game/data/WaveFile.h"

#include "engine/core/Log.h"
#include "libQel/common/CRandom.h"
#include "libQel/common/CString.h"
#include "libQel/json/CJson.h"

namespace {

class WaveReader {
public:
    explicit WaveReader(const CDataLevel& level)
        : m_file(qel::CString::getFileName("json/level", ".js", "_", level.getStage(),
                                           level.getLevel())),
          m_paths(level.getDataWayPointArray()) {}

    CDataLevel::Waves read() const {
        CDataLevel::Waves waves;
        qel::CJson::shareCJson()->forEachRow(m_file, [&](const Json::Value& row, int number) {
            if (const std::string fault = findFault(row); fault.empty())
                waves.push_back(makeWave(row));
            else
                engine::log::error("[CDataLevel::getMonsterArray] %s: wave %d is skipped: %s",
                                   m_file.c_str(), number, fault.c_str());
        });
        return waves;
    }

private:
    /// Empty for a wave that can be played.
    std::string findFault(const Json::Value& row) const {
        // These checks guard makeWave, whose at() calls would throw on an unknown monster or path,
        // and whose random draw needs at least one key to choose from.
        if (const int id = row["monsterId"].asInt(); !m_kinds.contains(id))
            return "there is no monster " + std::to_string(id);
        if (!row["path"].isArray() || row["path"].empty())
            return "it lists no path";
        for (const Json::Value& key : row["path"]) {
            if (!m_paths.contains(key.asString()))
                return "the level has no path \"" + key.asString() + '"';
        }
        return {};
    }

    CDataLevel::Wave makeWave(const Json::Value& row) const {
        const CDataMonster* kind = m_kinds.at(row["monsterId"].asInt());
        const auto start = static_cast<float>(row["time"].asInt());
        const float interval = row["timeInterval"].asFloat();
        const Json::Value& keys = row["path"];

        CDataLevel::Wave wave;
        for (int index = 0; index < row["count"].asInt(); ++index) {
            CDataMonster* monster = kind->clone();
            // With a time of 5 and an interval of 2, three monsters get the times 5, 7 and 9.
            monster->setTime(start + static_cast<float>(index) * interval);
            monster->setType(row["monsterType"].asInt());
            monster->setLevel(row["monsterLevel"].asInt());
            monster->setGrade(row["monsterGrade"].asInt());
            // The draw is made anew for each monster, so one wave can spread over several paths.
            // The monster keeps a pointer into the level's own map, so that path must outlive it.
            monster->setWayPointArray(
                &m_paths.at(keys[qel::CRandom::get(0u, keys.size())].asString()));
            wave.emplace_back(monster);
        }
        return wave;
    }

    std::string m_file;
    const CDataLevel::PathsByKey& m_paths;
    CDataMonster::Table m_kinds = CDataMonster::readTable();
};

} // namespace

CDataLevel::Waves readWaveFile(const CDataLevel& level) {
    return WaveReader(level).read();
}
