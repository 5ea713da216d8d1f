/*
 * Builds a level in one pass: the place is checked, stored, and turned into an index that picks
 * the member function filling in the content. Waves are kept apart and read on request, so the
 * monster count is 0 until getMonsterArray has run. Paths live in one map, and the group lists
 * point into it.
 */
#include "game/data/CDataLevel.h"

#include "engine/core/Log.h"
#include "game/data/Campaign.h"
#include "game/data/WaveFile.h"

#include <array>

CDataLevel* CDataLevel::create(int stage, int level) {
    return engine::create<CDataLevel>(stage, level);
}

bool CDataLevel::init(int stage, int level) {
    // Must come first, since load uses the index without a check of its own.
    if (!isLevel(stage, level))
        return false;
    load(stage, level);
    return true;
}

CDataLevel::~CDataLevel() {
    engine::log::info("[CDataLevel::~CDataLevel]");
}

const CDataLevel::Waves& CDataLevel::getMonsterArray() {
    // Replaces the waves of the last read in place, so a reference handed out earlier now shows
    // the new ones.
    m_waves = readWaveFile(*this);
    return m_waves;
}

int CDataLevel::getMonsterCount() const {
    std::size_t count = 0;
    for (const Wave& wave : m_waves)
        count += wave.size();
    return static_cast<int>(count);
}

int CDataLevel::getItemCount() const {
    return static_cast<int>(m_backItems.size() + m_frontItems.size());
}

void CDataLevel::addPath(const std::string& key, PathGroup group, WayPoints points) {
    // A std::map keeps its elements where they are as it grows, so these pointers stay good; a
    // vector would not do. A key used twice overwrites the points at the same address, so an
    // earlier list entry shows them too.
    const WayPoints* path = &(m_paths[key] = std::move(points));
    if (group == PathGroup::Ground)
        m_groundPaths.push_back(path);
    else if (group == PathGroup::Sky)
        m_skyPaths.push_back(path);
    else if (group == PathGroup::RandomSky)
        m_randomSkyPaths.push_back(path);
}

void CDataLevel::load(int stage, int level) {
    using L = CDataLevel;
    // clang-format off
    static constexpr std::array<void (L::*)(), kLevelCount> kContent{
        &L::load_1_1, &L::load_1_2, &L::load_1_3, &L::load_1_4, &L::load_1_5, &L::load_1_6,
        &L::load_1_7, &L::load_1_8, &L::load_1_9, &L::load_1_10, &L::load_1_11, &L::load_1_12,
        &L::load_2_1, &L::load_2_2, &L::load_2_3, &L::load_2_4, &L::load_2_5, &L::load_2_6,
        &L::load_2_7, &L::load_2_8, &L::load_2_9, &L::load_2_10, &L::load_2_11, &L::load_2_12,
        &L::load_3_1, &L::load_3_2, &L::load_3_3, &L::load_3_4, &L::load_3_5, &L::load_3_6,
        &L::load_3_7, &L::load_3_8, &L::load_3_9, &L::load_3_10, &L::load_3_11, &L::load_3_12,
        &L::load_4_1, &L::load_4_2, &L::load_4_3, &L::load_4_4, &L::load_4_5, &L::load_4_6,
        &L::load_4_7, &L::load_4_8, &L::load_4_9, &L::load_4_10, &L::load_4_11, &L::load_4_12,
    };
    // clang-format on
    m_iStage = stage;
    m_iLevel = level;
    (this->*kContent[levelIndex(stage, level)])();
}
