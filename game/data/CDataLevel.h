#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "game/data/CDataItem.h"
#include "game/data/CDataMonster.h"
#include "game/data/CDataProps.h"
#include "game/data/WayPoints.h"

#include <map>
#include <string>
#include <vector>

/// The list that a path is filed in, beside being stored under its key.
enum class PathGroup { None, Ground, Sky, RandomSky };

/// One level: its place on the map, its items, scenery and paths in points of the virtual screen,
/// and the waves of its last battle. CDataApp keeps one for each level. All but the waves is
/// complete when `create` returns, and comes from the level's file in game/levels/data.
class CDataLevel : public engine::Object {
public:
    using Props = std::vector<engine::Ptr<CDataProps>>;
    using Items = std::vector<engine::Ptr<CDataItem>>;
    using PathsByKey = std::map<std::string, WayPoints>;
    using Paths = std::vector<const WayPoints*>;
    using Wave = std::vector<engine::Ptr<CDataMonster>>;
    using Waves = std::vector<Wave>;

    /// Null for a level that is not in the campaign.
    static CDataLevel* create(int stage, int level);
    bool init(int stage, int level);
    ~CDataLevel() override;

    /// Reads the level's wave file anew, drawing a path for each monster, and returns the waves.
    const Waves& getMonsterArray();
    /// The waves as they were last read.
    const Waves& getDataMonsterArray() const { return m_waves; }
    int getMonsterCount() const;
    int getItemCount() const;

    int getStage() const { return m_iStage; }
    void setStage(int value) { m_iStage = value; }
    int getLevel() const { return m_iLevel; }
    void setLevel(int value) { m_iLevel = value; }
    /// With the next level, -1 after the last level of the campaign.
    int getNextStage() const { return m_iNextStage; }
    void setNextStage(int value) { m_iNextStage = value; }
    int getNextLevel() const { return m_iNextLevel; }
    void setNextLevel(int value) { m_iNextLevel = value; }
    /// The stars, and the cups, that the player needs in all to enter.
    int getUnlockStar() const { return m_iUnlockStar; }
    void setUnlockStar(int value) { m_iUnlockStar = value; }
    int getUnlockCup() const { return m_iUnlockCup; }
    void setUnlockCup(int value) { m_iUnlockCup = value; }
    bool getIsBossLevel() const { return m_bIsBossLevel; }
    void setIsBossLevel(bool value) { m_bIsBossLevel = value; }
    const std::string& getLogoFileName() const { return m_logoFileName; }
    void setLogoFileName(const std::string& value) { m_logoFileName = value; }
    /// The place of the level's button on its stage's page of the map.
    engine::Vec2 getLogoPosition() const { return m_logoPosition; }
    void setLogoPosition(engine::Vec2 value) { m_logoPosition = value; }
    /// The place of the cup badge within that button.
    engine::Vec2 getCupPosition() const { return m_cupPosition; }
    void setCupPosition(engine::Vec2 value) { m_cupPosition = value; }

    // Back lists are drawn behind the monsters, and front lists before them.
    const Props& getDataPropsArrayBack() const { return m_backProps; }
    const Props& getDataPropsArrayFront() const { return m_frontProps; }
    const Items& getDataItemArrayBack() const { return m_backItems; }
    /// The level's logo item comes first.
    const Items& getDataItemArrayFront() const { return m_frontItems; }

    /// Every path, by the key that the wave file knows it by.
    const PathsByKey& getDataWayPointArray() const { return m_paths; }
    const Paths& getGroundWayPointArray() const { return m_groundPaths; }
    const Paths& getSkyWayPointArray() const { return m_skyPaths; }
    const Paths& getRandomSkyWayPointArray() const { return m_randomSkyPaths; }

    void addBackProp(CDataProps* prop) { m_backProps.emplace_back(prop); }
    void addFrontProp(CDataProps* prop) { m_frontProps.emplace_back(prop); }
    void addFrontItem(CDataItem* item) { m_frontItems.emplace_back(item); }
    void addPath(const std::string& key, PathGroup group, WayPoints points);

private:
    /// Runs the content function of a level of the campaign. They are all in game/levels.
    void load(int stage, int level);

    // Stage 1.
    void load_1_1();
    void load_1_2();
    void load_1_3();
    void load_1_4();
    void load_1_5();
    void load_1_6();
    void load_1_7();
    void load_1_8();
    void load_1_9();
    void load_1_10();
    void load_1_11();
    void load_1_12();

    // Stage 2.
    void load_2_1();
    void load_2_2();
    void load_2_3();
    void load_2_4();
    void load_2_5();
    void load_2_6();
    void load_2_7();
    void load_2_8();
    void load_2_9();
    void load_2_10();
    void load_2_11();
    void load_2_12();

    // Stage 3.
    void load_3_1();
    void load_3_2();
    void load_3_3();
    void load_3_4();
    void load_3_5();
    void load_3_6();
    void load_3_7();
    void load_3_8();
    void load_3_9();
    void load_3_10();
    void load_3_11();
    void load_3_12();

    // Stage 4.
    void load_4_1();
    void load_4_2();
    void load_4_3();
    void load_4_4();
    void load_4_5();
    void load_4_6();
    void load_4_7();
    void load_4_8();
    void load_4_9();
    void load_4_10();
    void load_4_11();
    void load_4_12();

    int m_iStage = 0;
    int m_iLevel = 0;
    int m_iNextStage = 0;
    int m_iNextLevel = 0;
    int m_iUnlockStar = 0;
    int m_iUnlockCup = 0;
    bool m_bIsBossLevel = false;
    std::string m_logoFileName;
    engine::Vec2 m_logoPosition;
    engine::Vec2 m_cupPosition;

    Props m_backProps;
    Props m_frontProps;
    Items m_backItems;
    Items m_frontItems;
    PathsByKey m_paths;
    Paths m_groundPaths;
    Paths m_skyPaths;
    Paths m_randomSkyPaths;
    Waves m_waves;
};
