#pragma once

#include "game/data/SaveData.h"

/// The player's whole lasting state. Most of it is held in memory and reaches the save file with
/// writeJsonFile; each dragon's progress is in the key-value store, and is written as it is set.
///
/// A level, magic, slot or dragon that does not exist reads as zero or false, and setting it does
/// nothing. Sums stop at the largest int. Nothing stops a balance at zero: check before spending.
class CDataUser {
    using Id = DragonId;
    using Guide = PlayerGuide;

public:
    CDataUser() = delete;

    // The save file.

    /// Run once at launch: reads the save, which a new player first gets from the packaged one. If
    /// only the key-value store is lost, the dragons' levels are recovered from the save.
    static void prepareSave();
    /// A damaged file is moved aside, and the packaged save takes its place.
    static void readJsonFile();
    /// Whether the file now holds the state. Safe to call at any time: it writes nothing before the
    /// save has been read, or when nothing has changed. A failure leaves the old file whole.
    static bool writeJsonFile();
    /// Writes the state of this moment on another thread, so that no frame waits for the disk. The
    /// other calls of this group wait until it is done.
    static void writeJsonFileInBackground();
    /// Forgets what was read, as if the game had just been launched.
    static void unload();
    /// Starts a new player, unless that was done before and `force` is false. The sound settings,
    /// the current dragon and the dragons that were bought are kept.
    static void resetData(bool force);

    static bool getIsFirst();
    static void setIsFirst(bool value);
    static bool getIsInit() { return s_data.isInit; }
    static void setIsInit(bool value) { s_data.isInit = value; }

    // Possessions.

    static int getGoldCount() { return s_data.goldCount; }
    static void setGoldCount(int value) { s_data.goldCount = value; }
    static void plusGoldCount(int amount);
    static void minusGoldCount(int amount);
    static int getDiamontCount() { return s_data.diamontCount; }
    static void setDiamontCount(int value) { s_data.diamontCount = value; }
    static void plusDiamontCount(int amount);
    static void minusDiamontCount(int amount);
    static int getNuclearCount() { return s_data.nuclearCount; }
    static void setNuclearCount(int value) { s_data.nuclearCount = value; }
    static void plusNuclearCount(int amount);

    // Levels.

    static int getLevelStar(int stage, int level);
    /// Keeps a better result, unless forced.
    static void setLevelStar(int stage, int level, int stars, bool force);
    static bool getLevelCup(int stage, int level);
    /// Keeps a cup once gained, unless forced.
    static void setLevelCup(int stage, int level, bool cup, bool force);
    /// A level is locked until it has been won.
    static bool getLevelLock(int stage, int level);
    static void setLevelLock(int stage, int level, bool lock);
    /// With the current level, the battle last entered.
    static int getCurrentStage() { return s_data.currentStage; }
    static void setCurrentStage(int value) { s_data.currentStage = value; }
    static int getCurrentLevel() { return s_data.currentLevel; }
    static void setCurrentLevel(int value) { s_data.currentLevel = value; }
    /// With the last level, the furthest that the player has reached.
    static int getLastStage() { return s_data.lastStage; }
    static int getLastLevel() { return s_data.lastLevel; }
    /// Only moves forward, unless forced.
    static void setLastStageLevel(int stage, int level, bool force);

    // Totals and achievements.

    static int getAllStar() { return s_data.allStar; }
    static int getAllCup() { return s_data.allCup; }
    static void refreshAllStar();
    static void refreshAllCup();
    static int getThreeStarCount();
    static int getAllGainGold() { return s_data.allGainGold; }
    static void setAllGainGold(int value) { s_data.allGainGold = value; }
    static void plusAllGainGold(int amount);
    static int getAllDestoryMonster() { return s_data.allDestoryMonster; }
    static void setAllDestoryMonster(int value) { s_data.allDestoryMonster = value; }
    static void plusAllDestoryMonster(int amount);
    static int getAllDestoryBuilding() { return s_data.allDestoryBuilding; }
    static void setAllDestoryBuilding(int value) { s_data.allDestoryBuilding = value; }
    static void plusAllDestoryBuilding(int amount);
    /// How many of an achievement's tiers have been claimed.
    static int getAchievTier(AchievType id);
    static void setAchievTier(AchievType id, int tier);

    // Magic.

    /// 0 for a magic that the player does not own.
    static int getMagicLevel(MagicType type);
    static void setMagicLevel(MagicType type, int level);
    /// How many of the nine aimed magics the player owns.
    static int getUnlockMagic();
    /// Slots count from 1, and hold kMagicSlotLocked, kMagicSlotOpen or the number of a MagicType.
    static int getMagicSelected(int slot);
    static void setMagicSelected(int slot, int value);
    static MagicType getMagicTypeUsing() { return s_data.magicTypeUsing; }
    static void setMagicUsing(MagicType value) { s_data.magicTypeUsing = value; }

    // Dragons.

    static DragonId getCurrentDragon() { return s_data.currentDragon; }
    static void setCurrentDragon(DragonId value) { s_data.currentDragon = value; }
    static float getHeroHp() { return s_data.heroHp; }
    static void setHeroHp(float value) { s_data.heroHp = value; }
    static float getHeroBaseHp() { return s_data.heroBaseHp; }
    static void setHeroBaseHp(float value) { s_data.heroBaseHp = value; }
    /// The red dragon always is.
    static bool isOwned(DragonId dragon);
    static void setOwned(DragonId dragon, bool owned);
    static int getHeroLevel(DragonId dragon);
    /// The dragon's basic shot follows, one level higher.
    static void setHeroLevel(DragonId dragon, int level);
    static int getSkillLevel(DragonId dragon);
    /// The dragon's skill magic follows, one level higher.
    static void setSkillLevel(DragonId dragon, int level);
    /// At least 1 for the red dragon, 2 for the blue, 3 for the green and 4 for the black.
    static int getAdvancedLevel(DragonId dragon);
    static void setAdvancedLevel(DragonId dragon, int level);
    /// The dragon's advance points, which pay for its advanced levels.
    static int getAdvanceNumber(DragonId dragon);
    static void setAdvanceNumber(DragonId dragon, int points);
    static void plusAdvanceNumber(DragonId dragon, int points);
    /// Leaves the dragon `have - cost` advance points.
    static void minusAdvanceCount(DragonType dragon, int have, int cost);
    /// The charges of the dragon's skill.
    static int getNirvanaCount(DragonId dragon);
    static void setNirvanaCount(DragonId dragon, int count);
    static void plusNirvanaCount(DragonId dragon, int count);
    static int getCurDragonNirvanaCount() { return getNirvanaCount(getCurrentDragon()); }
    static void setCurDragonNirvanaCount(int count) { setNirvanaCount(getCurrentDragon(), count); }

    // Settings, and what the player has been shown.

    static bool getSettingSound() { return s_data.settingSound; }
    /// The toolkit's click sound follows.
    static void setSettingSound(bool value);
    static bool getSettingMusic() { return s_data.settingMusic; }
    static void setSettingMusic(bool value) { s_data.settingMusic = value; }
    static bool getStoryBackground() { return s_data.storyBackground; }
    static void setStoryBackground(bool value) { s_data.storyBackground = value; }
    static bool getPlayerGuide(PlayerGuide guide);
    static void setPlayerGuide(PlayerGuide guide, bool shown);

    // The same by name, for callers that mean one dragon, prompt or achievement.

    static int getRedDragonNirvanaCount() { return getNirvanaCount(Id::Red); }
    static void setRedDragonNirvanaCount(int n) { setNirvanaCount(Id::Red, n); }
    static int getBlueDragonNirvanaCount() { return getNirvanaCount(Id::Blue); }
    static void setBlueDragonNirvanaCount(int n) { setNirvanaCount(Id::Blue, n); }
    static int getGreenDragonNirvanaCount() { return getNirvanaCount(Id::Green); }
    static void setGreenDragonNirvanaCount(int n) { setNirvanaCount(Id::Green, n); }
    static int getBlackDragonNirvanaCount() { return getNirvanaCount(Id::Black); }
    static void setBlackDragonNirvanaCount(int n) { setNirvanaCount(Id::Black, n); }

    static int getRedDragonHeroLevel() { return getHeroLevel(Id::Red); }
    static void setRedDragonHeroLevel(int n) { setHeroLevel(Id::Red, n); }
    static int getBlueDragonHeroLevel() { return getHeroLevel(Id::Blue); }
    static void setBlueDragonHeroLevel(int n) { setHeroLevel(Id::Blue, n); }
    static int getGreenDragonHeroLevel() { return getHeroLevel(Id::Green); }
    static void setGreenDragonHeroLevel(int n) { setHeroLevel(Id::Green, n); }
    static int getBlackDragonHeroLevel() { return getHeroLevel(Id::Black); }
    static void setBlackDragonHeroLevel(int n) { setHeroLevel(Id::Black, n); }

    static int getRedDragonSkillLevel() { return getSkillLevel(Id::Red); }
    static void setRedDragonSkillLevel(int n) { setSkillLevel(Id::Red, n); }
    static int getBlueDragonSkillLevel() { return getSkillLevel(Id::Blue); }
    static void setBlueDragonSkillLevel(int n) { setSkillLevel(Id::Blue, n); }
    static int getGreenDragonSkillLevel() { return getSkillLevel(Id::Green); }
    static void setGreenDragonSkillLevel(int n) { setSkillLevel(Id::Green, n); }
    static int getBlackDragonSkillLevel() { return getSkillLevel(Id::Black); }
    static void setBlackDragonSkillLevel(int n) { setSkillLevel(Id::Black, n); }

    static int getRedDragonAdvancedLevel() { return getAdvancedLevel(Id::Red); }
    static void setRedDragonAdvancedLevel(int n) { setAdvancedLevel(Id::Red, n); }
    static int getBlueDragonAdvancedLevel() { return getAdvancedLevel(Id::Blue); }
    static void setBlueDragonAdvancedLevel(int n) { setAdvancedLevel(Id::Blue, n); }
    static int getGreenDragonAdvancedLevel() { return getAdvancedLevel(Id::Green); }
    static void setGreenDragonAdvancedLevel(int n) { setAdvancedLevel(Id::Green, n); }
    static int getBlackDragonAdvancedLevel() { return getAdvancedLevel(Id::Black); }
    static void setBlackDragonAdvancedLevel(int n) { setAdvancedLevel(Id::Black, n); }

    static int getRedDragonAdvanceNumber() { return getAdvanceNumber(Id::Red); }
    static void setRedDragonAdvanceNumber(int n) { setAdvanceNumber(Id::Red, n); }
    static int getBlueDragonAdvanceNumber() { return getAdvanceNumber(Id::Blue); }
    static void setBlueDragonAdvanceNumber(int n) { setAdvanceNumber(Id::Blue, n); }
    static int getGreenDragonAdvanceNumber() { return getAdvanceNumber(Id::Green); }
    static void setGreenDragonAdvanceNumber(int n) { setAdvanceNumber(Id::Green, n); }
    static int getBlackDragonAdvanceNumber() { return getAdvanceNumber(Id::Black); }
    static void setBlackDragonAdvanceNumber(int n) { setAdvanceNumber(Id::Black, n); }

    static int getBlueDragonUnLock() { return isOwned(Id::Blue) ? 1 : 0; }
    static void setBlueDragonUnLock(int n) { setOwned(Id::Blue, n != 0); }
    static int getGreenDragonUnLock() { return isOwned(Id::Green) ? 1 : 0; }
    static void setGreenDragonUnLock(int n) { setOwned(Id::Green, n != 0); }
    static int getBlackDragonUnLock() { return isOwned(Id::Black) ? 1 : 0; }
    static void setBlackDragonUnLock(int n) { setOwned(Id::Black, n != 0); }

    static bool getPlayerGuideBegin() { return getPlayerGuide(Guide::Begin); }
    static void setPlayerGuideBegin(bool on) { setPlayerGuide(Guide::Begin, on); }
    static bool getPlayerGuideLevelone() { return getPlayerGuide(Guide::Levelone); }
    static void setPlayerGuideLevelone(bool on) { setPlayerGuide(Guide::Levelone, on); }
    static bool getPlayerGuideLeveltwo() { return getPlayerGuide(Guide::Leveltwo); }
    static void setPlayerGuideLeveltwo(bool on) { setPlayerGuide(Guide::Leveltwo, on); }
    static bool getPlayerGuideLevelthree() { return getPlayerGuide(Guide::Levelthree); }
    static void setPlayerGuideLevelthree(bool on) { setPlayerGuide(Guide::Levelthree, on); }
    static bool getPlayerGuideLeveloneB() { return getPlayerGuide(Guide::LeveloneB); }
    static void setPlayerGuideLeveloneB(bool on) { setPlayerGuide(Guide::LeveloneB, on); }
    static bool getPlayerGuideLeveloneBf() { return getPlayerGuide(Guide::LeveloneBf); }
    static void setPlayerGuideLeveloneBf(bool on) { setPlayerGuide(Guide::LeveloneBf, on); }
    static bool getPlayerGuideLeveltwoBf() { return getPlayerGuide(Guide::LeveltwoBf); }
    static void setPlayerGuideLeveltwoBf(bool on) { setPlayerGuide(Guide::LeveltwoBf, on); }
    static bool getPlayerGuideLevelthreeBf() { return getPlayerGuide(Guide::LevelthreeBf); }
    static void setPlayerGuideLevelthreeBf(bool on) { setPlayerGuide(Guide::LevelthreeBf, on); }

    static int getAchievTypeZero() { return getAchievTier(AchievType{0}); }
    static void setAchievTypeZero(int tier) { setAchievTier(AchievType{0}, tier); }
    static int getAchievTypeOne() { return getAchievTier(AchievType{1}); }
    static void setAchievTypeOne(int tier) { setAchievTier(AchievType{1}, tier); }
    static int getAchievTypeTwo() { return getAchievTier(AchievType{2}); }
    static void setAchievTypeTwo(int tier) { setAchievTier(AchievType{2}, tier); }
    static int getAchievTypeThree() { return getAchievTier(AchievType{3}); }
    static void setAchievTypeThree(int tier) { setAchievTier(AchievType{3}, tier); }
    static int getAchievTypeFour() { return getAchievTier(AchievType{4}); }
    static void setAchievTypeFour(int tier) { setAchievTier(AchievType{4}, tier); }
    static int getAchievTypeFive() { return getAchievTier(AchievType{5}); }
    static void setAchievTypeFive(int tier) { setAchievTier(AchievType{5}, tier); }
    static int getAchievTypeSix() { return getAchievTier(AchievType{6}); }
    static void setAchievTypeSix(int tier) { setAchievTier(AchievType{6}, tier); }
    static int getAchievTypeSeven() { return getAchievTier(AchievType{7}); }
    static void setAchievTypeSeven(int tier) { setAchievTier(AchievType{7}, tier); }
    static int getAchievTypeEight() { return getAchievTier(AchievType{8}); }
    static void setAchievTypeEight(int tier) { setAchievTier(AchievType{8}, tier); }
    static int getAchievTypeNine() { return getAchievTier(AchievType{9}); }
    static void setAchievTypeNine(int tier) { setAchievTier(AchievType{9}, tier); }

private:
    /// False when there is nothing to write yet.
    static bool beginWrite();
    static void resetDragons();
    /// Gives a new key-value store what the save knows of the dragons.
    static void recoverDragonsFromSave();

    static inline SaveData s_data;
    static inline bool s_bIsRead = false;
};
