#pragma once

// All that the battle and the menus say to each other over qel::CEventBus. Each event notes the
// keys of its payload; one that notes none is fired without a payload.

/// The layouts of the confirm dialog.
enum class ConfirmDialogType : int {
    ResetProgress = 0,
    QuitGame = 1,
    LeaveBattle = 2,
    RestartLevel = 3,
    UnlockMagic = 4,
    UpgradeWithDiamonds = 5,
    Resetting = 6,
    GoodsAdded = 7,
    NoGold = 9,
    NoNuclear = 10,
    Revive = 11,
    LevelLocked = 12,
    NoNirvana = 13,
    BigGiftOffer = 14,
    NuclearPackOffer = 15,
    GiftGranted = 16,
};

/// What the tutorial points at. The first three follow each other in the first level.
enum class GuideDialogType : int {
    Fire = 0,
    Cup = 1,
    Nuclear = 2,
    PowerPickup = 3,
    NirvanaPickup = 4,
    SpecialMonster = 5,
};

namespace event {

// From the battle.

/// All eleven kFinish keys.
inline constexpr const char* kGameFinish = "EVENT_TYPE_GAME_FINISH";
/// A burst or a special magic has been paid for: kMagicType and, for a burst, kFireCostGold.
inline constexpr const char* kGameBeforeFireMagic = "EVENT_TYPE_GAME_BEFORE_FIRE_MAGIC";
inline constexpr const char* kGameSceneShake = "EVENT_TYPE_GAME_SCENE_SHAKE";
/// The prize box was picked up.
inline constexpr const char* kGamePrize = "EVENT_TYPE_GAME_PRIZE";
/// kGuideType, kTargetPoint.
inline constexpr const char* kGameGuide = "EVENT_TYPE_GAME_GUIDE";
/// kHeroHp.
inline constexpr const char* kHeroHpReload = "EVENT_TYPE_HERO_HP_RELOAD";
/// kMonsterFactory.
inline constexpr const char* kReloadMonsterWave = "EVENT_TYPE_RELOAD_MONSTER_WAVE";

// To the battle.

/// kMagicType, kTargetPoint.
inline constexpr const char* kGameFireMagic = "EVENT_TYPE_GAME_FIRE_MAGIC";
inline constexpr const char* kGameChangeMagic = "EVENT_TYPE_GAME_CHANGE_MAGIC";
inline constexpr const char* kGameResetDragon = "EVENT_TYPE_GAME_RESET_DRAGON";
/// A dialog that stops the battle fires this once as it opens, and kGameResume once as it goes.
inline constexpr const char* kGamePause = "EVENT_TYPE_GAME_PAUSE";
inline constexpr const char* kGameResume = "EVENT_TYPE_GAME_RESUME";

// Within the battle.

inline constexpr const char* kHeroHurt = "EVENT_TYPE_HERO_HURT";
inline constexpr const char* kHeroDisappear = "EVENT_TYPE_HERO_DISAPPEAR";
/// A monster was killed and may drop a pickup: kMonster.
inline constexpr const char* kLoadPrize = "EVENT_DATA_LOAD_PRIZE";
inline constexpr const char* kSkillEffect = "EVENT_DATA_SKILL_EFFECT";
/// The power pickup was taken.
inline constexpr const char* kBulletEffect = "EVENT_DATA_BULLET_EFFECT";
/// An advance point was picked up: kCream.
inline constexpr const char* kCreamEffect = "EVENT_DATA_CREAM_EFFECT";

// The player's state has changed, and whoever shows it reads it again.

inline constexpr const char* kReloadAsset = "EVENT_TYPE_RELOAD_ASSET";
inline constexpr const char* kReloadMagic = "EVENT_TYPE_RELOAD_MAGIC";
inline constexpr const char* kReloadHeroAll = "EVENT_TYPE_RELOAD_HERO_ALL";
inline constexpr const char* kReloadHeroState = "EVENT_TYPE_RELOAD_HERO_STATE";
inline constexpr const char* kReloadHeroSkill = "EVENT_TYPE_RELOAD_HERO_SKILL";
inline constexpr const char* kReloadHeroAdvance = "EVENT_TYPE_RELOAD_HERO_ADVACNCE";
inline constexpr const char* kHeroReloadLock = "EVENT_DATA_HERO_RELOAD_LOCK";
inline constexpr const char* kGameReloadNewUi = "EVENT_TYPE_GAME_RELOAD_NEWUI";

// Requests to the running scene.

/// kConfirmType, and the keys that its layout reads.
inline constexpr const char* kShowDialogConfirm = "EVENT_TYPE_SHOW_DIALOG_CONFIRM";
/// kMagicType, kPayType and, to buy a nuclear bomb, kPayCount.
inline constexpr const char* kUpgradeMagic = "EVENT_TYPE_UPGRAD_MAGIC";
/// kMagicUnlockIndex.
inline constexpr const char* kUnlockMagic = "EVENT_TYPE_UNLOCK_MAGIC";
/// kUnlockStar, kUnlockCup.
inline constexpr const char* kUnlockLevel = "EVENT_TYPE_UNLOCK_LEVEL";
/// kBuyData.
inline constexpr const char* kShopBuy = "EVENT_TYPE_SHOP_BUY";
/// kHeroStateType, kPayType.
inline constexpr const char* kHeroStateUpgrade = "EVENT_DATA_HERO_STATE_UPGRADE_LEVEL";
/// kHeroSkillType, kPayType.
inline constexpr const char* kHeroSkillUpgrade = "EVENT_DATA_HERO_SKILL_UPGRADE_LEVEL";
/// kHeroAdvanceType, kPayType.
inline constexpr const char* kHeroAdvanceUpgrade = "EVENT_DATA_HERO_ADVANCE_UPGRADE_LEVEL";
/// kHeroUnlockType, kPayType.
inline constexpr const char* kHeroUnlock = "EVENT_DATA_HERO_UN_LOCK";
/// kAchievData.
inline constexpr const char* kAchievReward = "EVENT_TYPE_ACHIVE_REWARD";
/// kMagicType, kTargetPoint.
inline constexpr const char* kMagicButtonDragBegin = "EVENT_TYPE_MAGIC_BUTTON_DRAG_BEGIN";
/// kTargetPoint.
inline constexpr const char* kMagicButtonDragMove = "EVENT_TYPE_MAGIC_BUTTON_DRAG_MOVE";
inline constexpr const char* kMagicButtonDragEnd = "EVENT_TYPE_MAGIC_BUTTON_DRAG_END";

// Moving about the menus.

inline constexpr const char* kGameGotoMap = "EVENT_TYPE_GAME_GOTO_MAP";
inline constexpr const char* kGameGotoNewUi = "EVENT_TYPE_GAME_GOTO_NEWUI";
/// The flash sale was turned down.
inline constexpr const char* kGameFlashSale = "EVENT_TYPE_GAME_FLASHSALE";
/// kShopSwitchType.
inline constexpr const char* kShopSwitch = "EVENT_TYPE_SHOP_SWITCH";
inline constexpr const char* kPlayerGuideSlider = "EVENT_TYPE_PLAYERGUIDE_SLIDER";

/// The keys of payloads and of the confirm dialog's data. A value is an int unless noted.
namespace key {

inline constexpr const char* kMagicType = "EVENT_DATA_MAGIC_TYPE";
inline constexpr const char* kFireCostGold = "FIRE_COST_GOLD";
/// A qel::CPoint.
inline constexpr const char* kTargetPoint = "EVENT_DATA_TARGET_POINT";
/// The two qel::CPoint of CHero::onFire.
inline constexpr const char* kFireStart = "startPosition";
inline constexpr const char* kFireEnd = "endPosition";
/// The type and the two qel::CPoint of CMagicFactory::shoot.
inline constexpr const char* kShotType = "MAGIC_TYPE";
inline constexpr const char* kShotStart = "START_POSITION";
inline constexpr const char* kShotEnd = "END_POSITION";
inline constexpr const char* kGuideType = "EVENT_DATA_TYPE_GUIDE";
/// A float.
inline constexpr const char* kHeroHp = "EVENT_DATA_TYPE_HERO_HP";
/// A CMonster.
inline constexpr const char* kMonster = "EVENT_DATA_MONSTER";
/// A CMonsterFactory.
inline constexpr const char* kMonsterFactory = "EVENT_DATA_MONSTER_FACTORY";
/// The DragonId that gains the advance point.
inline constexpr const char* kCream = "EVENT_DATA_CREAM";

inline constexpr const char* kFinishStage = "EVENT_DATA_GAME_FINISH_STAGE";
inline constexpr const char* kFinishLevel = "EVENT_DATA_GAME_FINISH_LEVEL";
/// A bool.
inline constexpr const char* kFinishIsWin = "EVENT_DATA_GAME_FINISH_IS_WIN";
inline constexpr const char* kFinishStarCount = "EVENT_DATA_GAME_FINISH_STAR_COUNT";
/// A bool: every item was destroyed, which earns the cup.
inline constexpr const char* kFinishIsClear = "EVENT_DATA_GAME_FINISH_IS_CLEAR";
inline constexpr const char* kFinishGoldCount = "EVENT_DATA_GAME_FINISH_GOLD_COUNT";
inline constexpr const char* kFinishDiamontCount = "EVENT_DATA_GAME_FINISH_DIAMONT_COUNT";
inline constexpr const char* kFinishMonsterCount = "EVENT_DATA_GAME_FINISH_MONSTER_COUNT";
inline constexpr const char* kFinishItemCount = "EVENT_DATA_GAME_FINISH_ITEM_COUNT";
inline constexpr const char* kFinishMonsterMaxCount = "EVENT_DATA_GAME_FINISH_MONSTER_MAX_COUNT";
inline constexpr const char* kFinishItemMaxCount = "EVENT_DATA_GAME_FINISH_ITEM_MAX_COUNT";

inline constexpr const char* kPayType = "EVENT_DATA_PAY_TYPE";
inline constexpr const char* kPayCount = "EVENT_DATA_PAY_COUNT";
inline constexpr const char* kMagicUnlockIndex = "EVENT_DATA_MAGIC_UNLOCK_INDEX";
inline constexpr const char* kUnlockStar = "EVENT_DATA_UNLOCK_STAR";
inline constexpr const char* kUnlockCup = "EVENT_DATA_UNLOCK_CUP";
/// A CDataShop.
inline constexpr const char* kBuyData = "EVENT_DATA_BUY_DATA";
/// A CDataAchiev.
inline constexpr const char* kAchievData = "EVENT_DATA_ACHIVE_DATA";
inline constexpr const char* kShopSwitchType = "EVENT_DATA_SHOP_SWITCH_TYPE";
inline constexpr const char* kShowResult = "EVENT_DATA_SHOW_RESULT";

// Each of these four is a DragonType.
inline constexpr const char* kHeroStateType = "EVENT_DATA_HERO_STATE_TYPE";
inline constexpr const char* kHeroSkillType = "EVENT_DATA_HERO_SKILL_TYPE";
inline constexpr const char* kHeroAdvanceType = "EVENT_DATA_HERO_ADVANCE_TYPE";
inline constexpr const char* kHeroUnlockType = "EVENT_DATA_HERO_UN_LOCK";

inline constexpr const char* kConfirmType = "DIALOG_CONFIRM_SHOW_TYPE";
inline constexpr const char* kConfirmMagicType = "DIALOG_CONFIRM_DATA_MAGIC_TYPE";
inline constexpr const char* kConfirmMagicUnlockIndex = "DIALOG_CONFIRM_DATA_MAGIC_UNLOCK_INDEX";
inline constexpr const char* kConfirmNotEnoughGoldCount =
    "DIALOG_CONFIRM_DATA_NOT_ENOUGH_GOLD_COUNT";
inline constexpr const char* kConfirmPayDiamontCount = "DIALOG_CONFIRM_DATA_PAY_DIAMONT_COUNT";
inline constexpr const char* kConfirmReviveDiamontCount =
    "DIALOG_CONFIRM_DATA_USE_DIAMONT_TO_REVIVE";
inline constexpr const char* kConfirmUnlockStar = "DIALOG_CONFIRM_DATA_UNLOCK_STAR";
inline constexpr const char* kConfirmUnlockCup = "DIALOG_CONFIRM_DATA_UNLOCK_CUP";

} // namespace key
} // namespace event
