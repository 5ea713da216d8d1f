#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "game/data/CDataAchiev.h"
#include "game/data/CDataLevel.h"
#include "game/data/CDataMagic.h"
#include "game/data/CDataShop.h"

#include <map>
#include <utility>

/// The registry of the game's fixed tables: magic, shop entries, achievements and levels. It is
/// built on first use and owns every record that it hands out. A lookup that finds nothing gives
/// null.
class CDataApp : public engine::Object {
public:
    static CDataApp* getInstance();
    /// Drops the registry with its records; the next lookup builds a new one.
    static void destory();

    /// Builds the level on its first request, so the screen must have been fitted by then.
    static CDataLevel* getDataLevel(int stage, int level);
    static CDataMagic* getDataMagic(MagicType type, int level);
    /// The row for the player's level of a magic or, where the table ends before it, the nearest
    /// row below. Null for a magic that the player does not own.
    static CDataMagic* getOwnedMagic(MagicType type);
    /// The entries of each kind count from 0.
    static CDataShop* getDataShop(BuyType buyType, int index);
    static CDataAchiev* getDataAchiev(AchievType id);

    /// What a hit of this magic deals in battle: the row's attack, which for a basic shot grows
    /// with its dragon's advanced level as the upgrade page promises.
    static float getBattleAttack(const CDataMagic& magic);

    bool init();
    /// Builds every level now, rather than each on its first request.
    void initDataDicLevel();

private:
    void initDataDicMagicTry();
    void initDataDicShop();
    void initDataDicAchiev();

    static engine::Ptr<CDataApp> s_pDataApp;

    std::map<std::pair<int, int>, engine::Ptr<CDataLevel>> m_levels;
    std::map<std::pair<MagicType, int>, engine::Ptr<CDataMagic>> m_magic;
    std::map<std::pair<BuyType, int>, engine::Ptr<CDataShop>> m_shop;
    std::map<AchievType, engine::Ptr<CDataAchiev>> m_achievements;
};
