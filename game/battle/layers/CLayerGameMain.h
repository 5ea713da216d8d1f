#pragma once

#include "game/data/CDataLevel.h"
#include "libQel/event/CSubscriptions.h"
#include "libQel/physics/CPhysicsLayer.h"

class CEffectStringFactory;
class CItem;
class CItemFactory;
class CMagicFactory;
class CMonster;
class CMonsterFactory;

/// The battle of one level. It builds the field, turns touches into fire, books what the player
/// gains, and ends with event::kGameFinish: a win when the last monster is gone, a loss when the
/// dragon is. After a loss the dragon may be revived, and play goes on in the same layer.
///
/// The sprite sheets must be loaded. Pausing the layer stops every clock of the battle.
class CLayerGameMain : public qel::CPhysicsLayer {
public:
    static CLayerGameMain* create(int stage, int level);
    bool init(int stage, int level);
    void onEnter() override;
    void onExit() override;

    /// Starts the music. The first call also starts the waves and brings the dragon on.
    void startGame();
    /// Scores the level and stores the result.
    void winGame();
    void loseGame();

    int getStage() const { return m_pLevel->getStage(); }
    int getLevel() const { return m_pLevel->getLevel(); }
    const CMonsterFactory* getMonsterFactory() const { return m_pMonsters; }
    const CMagicFactory* getMagicFactory() const { return m_pMagic; }
    /// Those still standing.
    std::vector<const CItem*> getActiveItems() const;

private:
    bool buildField();
    bool addProps(const CDataLevel::Props& records, int zOrder);
    CItemFactory* addItems(const CDataLevel::Items& records, int zOrder);
    bool addMonsters();
    bool addMagic();
    void playBackgroundMusic();
    /// For the analytics client, as in "2_5".
    std::string getLevelName() const;

    void onTouchBegan(qel::CLayer* sender, const engine::Touch& touch);
    void onTouchMove(qel::CLayer* sender, const engine::Touch& touch);
    void onTouchEnded();
    void aimAt(const engine::Touch& touch);

    void onBeforeFireMagic(qel::CEventData* data);
    /// For the bomb, and for a dragon's skill.
    void onBeginDarkBackground();
    void onBeginDarkBackground1();
    /// Holds the monsters still, and lifts them and the items above the scenery.
    void holdField(float seconds);
    /// Ends the bomb's dark and a skill's alike: the bomb's kill keeps a clock of its own.
    void onEndDarkBackground();
    void floatGold(engine::Vec2 point, char sign, int gold);

    void refresh(float seconds);
    void onMonsterDisappear(CMonster* monster);
    void onItemDisappear(CItem* item);
    void onMonsterPlayOut();
    void onHeroDisappear();

    qel::CSubscriptions m_events;
    engine::Ptr<CDataLevel> m_pLevel;
    CItemFactory* m_pBackItems = nullptr;
    CItemFactory* m_pFrontItems = nullptr;
    CMonsterFactory* m_pMonsters = nullptr;
    CMagicFactory* m_pMagic = nullptr;
    CEffectStringFactory* m_pNumbers = nullptr;
    engine::Ptr<engine::Action> m_pDarkDelay;

    // What kills have brought since the last frame.
    int m_iAllGainGold = 0;
    int m_iAllDestoryMonster = 0;
    int m_iPendingDiamonds = 0;

    int m_iItemsLeft = 0;
    int m_iTouchCount = 0;
    /// A touch began below the fire line, and fires once it is dragged above.
    bool m_bLowTouch = false;
};
