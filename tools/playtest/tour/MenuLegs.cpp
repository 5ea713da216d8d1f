/*
 * Walks through the menus and photographs their pages. Each leg opens games on one of a few saves:
 * a new player, a straggler before the first boss, a contender one step from the top, or a
 * champion with everything. Helpers pull lists, turn pages and buy entries, and each lets the
 * screen settle before the next tap or picture. Later steps of a leg often rely on the page the
 * step before left open, so their order matters.
 */
#include "game/data/CDataUser.h"
#include "game/ui/widgets/CUpdateButton.h"
#include "libQel/common/Screen.h"
#include "libQel/widget/CSlideEx.h"
#include "tools/playtest/campaign/Battle.h"
#include "tools/playtest/campaign/Menus.h"
#include "tools/playtest/campaign/Veteran.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/tour/Legs.h"

namespace playtest::tour {
namespace {

using namespace control;
using engine::Vec2;
using Question = ConfirmDialogType;

/// Slow enough for a list to stop where the finger leaves it.
void pull(Vec2 distance) {
    constexpr int kFrames = 30;
    // Centres the stroke on the screen: a pull of 640 to the right starts 320 left of the centre
    // and ends 320 right of it.
    const Vec2 to = PointCenter + distance / 2;
    test::press(to - distance);
    // The finger travels for the first 30 frames and rests for the other 30, when the clamp holds
    // the remainder at zero. At frame 15 it is half way. The rest takes the speed out of the list
    // before the release.
    for (int frame = 1; frame <= 2 * kFrames; ++frame) {
        test::moveTo(to - distance * std::max(0.0f, 1.0f - static_cast<float>(frame) / kFrames));
        test::stepFrames();
    }
    test::release(to);
    Album::settle();
}

void pressBack() {
    test::pressKey(engine::Key::Back);
    Album::settle();
}

/// The shop's last price is the dearest.
void buyLastEntry() {
    tapNode(find<CUpdateButton>());
    Album::settle();
}

/// Has come as far as the first boss with too few stars and cups to face it.
void prepareStraggler() {
    // Stops short of the stage's last level, which `setLastStageLevel` below then makes the
    // current one.
    for (int level = 1; level < kLevelsPerStage; ++level) {
        CDataUser::setLevelLock(1, level, false);
        // Gives 2, 1 and 3 stars in turn for levels 1, 2 and 3, and the next line gives a cup for
        // odd levels only, which keeps the totals low.
        CDataUser::setLevelStar(1, level, 3 - level % 3, false);
        CDataUser::setLevelCup(1, level, level % 2 == 1, false);
    }
    CDataUser::setLastStageLevel(1, kLevelsPerStage, false);
    CDataUser::setAllGainGold(8450);
    CDataUser::setAllDestoryMonster(612);
    CDataUser::setAllDestoryBuilding(47);
}

/// Has all there is to have, and so the longest numbers.
void prepareChampion() {
    // Goes first, because what it writes would otherwise replace the values set below.
    Veteran{}.setUp(1).prepareSave();
    for (const DragonId dragon : kDragons) {
        CDataUser::setOwned(dragon, true);
        CDataUser::setHeroLevel(dragon, kMaxHeroLevel);
        CDataUser::setSkillLevel(dragon, kMaxSkillLevel);
        CDataUser::setAdvancedLevel(dragon, kMaxAdvancedLevel);
    }
    CDataUser::setGoldCount(888'888);
    CDataUser::setDiamontCount(8888);
    CDataUser::setAllGainGold(2'888'888);
    CDataUser::setAllDestoryMonster(28'888);
    CDataUser::setAllDestoryBuilding(2888);
}

/// One step short of the champion, which is where the prices are highest.
void prepareContender() {
    // Starts from the champion and lowers only the levels, so every dragon stays owned and the
    // purse stays full.
    prepareChampion();
    for (const DragonId dragon : kDragons) {
        CDataUser::setHeroLevel(dragon, kMaxHeroLevel - 1);
        CDataUser::setSkillLevel(dragon, kMaxSkillLevel - 1);
        CDataUser::setAdvancedLevel(dragon, kMaxAdvancedLevel - 1);
        CDataUser::setAdvanceNumber(dragon, 188);
    }
}

void seePanels(Album& album, const std::string& who, DragonId dragon) {
    const std::string name = "dragon-" + who + '-' + colourOf(dragon);
    // The number of the dragon is part of the frame names: number 1 gives ui_103.png for the skill
    // page and ui_107.png for the advance page.
    const std::string stem = "ui_" + std::to_string(static_cast<int>(dragon));
    visitDragon(dragon);
    // This landmark is the same for every dragon, while the next two differ with the dragon and so
    // also prove that the right one is shown.
    album.take(name + "-level", "ui_010.png");
    album.visit(kSkillTab, name + "-skill", stem + "03.png");
    album.visit(kAdvanceTab, name + "-advance", stem + "07.png");
}

void seeLockedDragons(Album& album) {
    album.open({});
    // A new player can open the pages of these two. For the other two, the start button leads to
    // an offer.
    seePanels(album, "new", DragonId::Red);
    seePanels(album, "new", DragonId::Blue);
    Album::tapAndSettle(kBack);
    album.take("dragon-carousel-blue", kStart);
    for (const DragonId dragon : {DragonId::Black, DragonId::Green}) {
        const std::string colour = colourOf(dragon);
        turnCarouselTo(dragon);
        album.take("dragon-carousel-" + colour, kStart);
        album.visit(kStart, "dragon-offer-" + colour,
                    dragon == DragonId::Black ? "ui_647.png" : "ui_646.png");
        // Closes the offer, so that the carousel can be turned to the next dragon.
        Album::tapAndSettle(kCloseOffer);
    }
    // The diamonds of the dearer offer open the pages of both.
    turnCarouselTo(DragonId::Black);
    Album::tapAndSettle(kStart);
    Album::tapAndSettle(kTakeOffer);
    seePanels(album, "new", DragonId::Black);
    seePanels(album, "new", DragonId::Green);
}

/// From the left end to the right, a pull at a time. A wide screen reaches the right end in fewer
/// pages, and takes no more once the map stops there.
void seeWholeMap(Album& album, const std::string& name, int stageCount) {
    constexpr float kPull = 640.0f;
    constexpr int kPagesPerStage = 3;
    const auto slide = [] {
        const auto* map = find<qel::CSlideEx>();
        if (!map)
            throw std::runtime_error("the map is not in view");
        return map->getValue();
    };
    // Goes by all the stages and not by `stageCount`, so that the map reaches its left end
    // wherever it opened. Pulls beyond the end change nothing.
    for (int pulls = 0; pulls < kPagesPerStage * kStageCount; ++pulls)
        pull({kPull, 0.0f});
    for (int page = 1; page <= stageCount * kPagesPerStage; ++page) {
        // The leading zero keeps the files in order by name, with page 09 before page 10.
        album.take(name + (page < 10 ? "0" : "") + std::to_string(page), "share_085.png");
        const float before = slide();
        pull({-kPull, 0.0f});
        // `pull` has let the map come to rest, so an unchanged value means the right end. The page
        // in view has its picture already, and going on would only repeat it.
        if (slide() == before)
            return;
    }
}

void openMap(Album& album, const std::function<void()>& prepareSave) {
    // A null `prepareSave` opens the map of a new player.
    album.open({.prepareSave = prepareSave});
    Album::tapAndSettle(kStart);
    Album::tapAndSettle(kToBattle);
}

void seeAchievementList(Album& album, const std::string& name, const char* landmark) {
    constexpr float kListLength = 260.0f;
    album.take(name, landmark);
    pull({0.0f, kListLength});
    album.take(name + "-end", "achievement_rey60.png");
    // Brings the list back to where it began.
    pull({0.0f, -kListLength});
}

} // namespace

void seeOpening(Album& album) {
    // Uses `launch` and not `open`, which would skip the very intro that is wanted here. The waits
    // add up, to pictures at 0.4, 2.0, 5.4 and 12.9 seconds.
    album.launch({});
    test::stepSeconds(0.4f);
    album.take("opening-1-crest", "logo_4.png");
    test::stepSeconds(1.6f);
    album.take("opening-2-logo", "logo_1.png");
    test::stepSeconds(3.4f);
    album.take("opening-3-loading", "main_12.png");
    test::stepSeconds(7.5f);
    album.take("opening-4-story", "storybackground_01.png");
    // Cuts the story short, so that the start page is up two seconds later.
    test::tap(PointCenter);
    test::stepSeconds(2.0f);
    album.take("opening-5-start", "main_3.png");
    album.visit(kBag, "opening-6-bag", "ui_628.png");
    // The bag must be closed first, so that the back key asks about quitting and does not act on
    // the bag.
    Album::tapAndSettle(kCloseOffer);
    pressBack();
    album.take("opening-7-quit", Question::QuitGame);
}

void seeEditions(Album& album) {
    constexpr std::pair<GameEdition, const char*> kTitles[] = {
        {1, "main_10.png"}, {2, "main_11.png"}, {3, "main_14.png"}};
    for (const auto& [edition, title] : kTitles) {
        album.open({.edition = edition});
        album.take("edition-" + std::to_string(edition), title);
    }
    // The game of the last entry, edition 3, is still open, so the sale shown here is that
    // edition's. Another entry at the end of the table would change which game gets the key.
    pressBack();
    album.take("edition-sale", "ui_706.png");
    album.visit(kTakeOffer, "edition-sale-taken", Question::GiftGranted);
}

void seeDragons(Album& album) {
    seeLockedDragons(album);
    // One step below the top there is still something to buy on each page, so all the dragons are
    // shown. At the top one dragon is enough.
    album.open({.prepareSave = prepareContender});
    for (const DragonId dragon : kDragons)
        seePanels(album, "strong", dragon);
    album.open({.prepareSave = prepareChampion});
    seePanels(album, "top", DragonId::Green);
}

void seeMap(Album& album) {
    openMap(album, nullptr);
    seeWholeMap(album, "map-new-", kStageCount);
    openMap(album, prepareChampion);
    // The last argument caps the pages at three per stage, so only the playable stages are
    // photographed.
    seeWholeMap(album, "map-won-", kPlayableStageCount);

    openMap(album, prepareStraggler);
    // Needs no pull, because the map must open with the current level, the boss, in view.
    album.take("map-boss", "share_193.png");
    album.visit("share_192.png", "map-boss-barred", Question::LevelLocked);
}

void seeShop(Album& album) {
    album.open({});
    album.visit(kShop, "shop-diamonds", "share_049.png");
    buyLastEntry();
    album.take("shop-diamonds-taken", Question::GoodsAdded);
    // The notice has to be closed before the next tab can be tapped, as after each purchase below.
    Album::tapAndSettle(kOk);

    album.visit(kGoldTab, "shop-gold", "share_047.png");
    buyLastEntry();
    album.take("shop-gold-bought", Question::GoodsAdded);
    Album::tapAndSettle(kOk);

    album.visit(kPacksTab, "shop-packs", "ui_521.png");
    int pack = 0;
    // The buttons are gathered once, before the first tap, so they must stay in the scene while
    // the notices come and go.
    for (const CUpdateButton* button : findAll<CUpdateButton>()) {
        tapNode(button);
        Album::settle();
        album.take("shop-packs-taken-" + std::to_string(++pack), Question::GoodsAdded);
        Album::tapAndSettle(kOk);
    }
}

void seeAchievements(Album& album) {
    album.open({});
    Album::tapAndSettle(kAchievements);
    seeAchievementList(album, "achievements-new", "achievement_chegnjiu2.png");

    album.open({.prepareSave = prepareStraggler});
    // The mark is on the start page, so it is taken before the list is opened and while rewards
    // are still unclaimed.
    album.take("achievements-mark", "share_197.png");
    Album::tapAndSettle(kAchievements);
    seeAchievementList(album, "achievements-due", kClaim);
    // Returns to the start page, where `claimAchievements` sets out and where the list is opened
    // again afterwards.
    pressBack();
    claimAchievements();
    Album::tapAndSettle(kAchievements);
    seeAchievementList(album, "achievements-claimed", "achievement_huangguan1.png");

    album.open({.prepareSave = prepareChampion});
    // Claims everything before the list is opened, since rewards still due would not show as done.
    claimAchievements();
    Album::tapAndSettle(kAchievements);
    seeAchievementList(album, "achievements-done", "achievement_done.png");
}

void seeSettings(Album& album) {
    album.open({.prepareSave = prepareChampion});
    Album::tapAndSettle(kSettings);
    album.visit(kSwitchThumb, "settings-sound", kReset);
    album.visit(kStatisticsTab, "settings-statistics", "share_076.png");
    // The reset button is on the sound page, so the leg goes back there from the statistics.
    Album::tapAndSettle(kSoundTab);
    album.visit(kReset, "settings-reset", Question::ResetProgress);
    // Taps without settling, because the notice is wanted at once and might be gone after the
    // usual 0.7 seconds.
    tapPicture(kYes);
    album.take("settings-resetting", Question::Resetting);
}

} // namespace playtest::tour
