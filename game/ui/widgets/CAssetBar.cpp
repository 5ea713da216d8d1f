/*
 * Draws the player's stars, gold, diamonds and life, and animates each towards its latest value.
 * Everything passes through `refresh`, which reads `CDataUser` and compares it with the last
 * target, kept in each `Counter` and in `m_fHp`. Those fields hold the new value as soon as an
 * animation starts, not the one on the screen. Events lead to a counted refresh, while `init` and
 * `onEnter` force the amounts to appear at once.
 */
#include "game/ui/widgets/CAssetBar.h"

#include "game/battle/layers/LevelResult.h"
#include "game/data/CDataUser.h"
#include "game/data/Events.h"
#include "game/data/Global.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Stacking.h"
#include "libQel/action/CCallScale.h"
#include "libQel/widget/CSlider.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kLifeSlideSeconds = 0.3f;
constexpr int kLabelDepth = 10000;

/// On the life bar, the stars that a win with this much life would earn.
constexpr std::array<Vec2, kMaxLevelStars> kLifePipPlaces{{{-28.8f, -6}, {22.4f, -6}, {76, -6}}};

struct Portrait {
    const char* frame;
    Vec2 position;
};
constexpr std::array<Portrait, kDragons.size()> kPortraits{{
    {"share_102.png", {-6, 33}},
    {"bule_dragon.png", {-6, 33}},
    {"green_dragon.png", {-6, 41}},
    {"black_dragon.png", {-6, 41}},
}};

// Five beats of 0.05 s up and 0.05 s down last 0.5 s, the same as `kCountSeconds`, so the icon
// stops throbbing as its label stops counting. Change one and the other must follow.
engine::Action* throb() {
    constexpr int kBeats = 5;
    constexpr float kHalfBeatSeconds = 0.05f;
    std::vector<engine::Action*> steps;
    for (int beat = 0; beat < kBeats; ++beat) {
        steps.push_back(act::scaleTo(kHalfBeatSeconds, 1.5f));
        steps.push_back(act::scaleTo(kHalfBeatSeconds, 1.0f));
    }
    return act::sequence(steps);
}

} // namespace

bool CAssetBar::init() {
    if (!CSprite::init())
        return false;
    setTouchMode(qel::TouchMode::Swallow);
    setTouchPriority(priority::kAssetBar, true, true);

    qel::CSprite* plate = addSprite(this, "share_016.png");
    plate->setAnchor(kAnchorLeft);
    addLifeSlider(plate);
    m_pDragonIcon = addSprite(plate, kPortraits[0].frame, kPortraits[0].position);
    m_pButtonPlus = addButton(plate, {"share_107.png", "share_108.png"}, {205, 33},
                              {this, &CAssetBar::onTouchButtonPlus});
    addCounters();

    // Taking the life first makes `refreshLife` see no change, so the bar does not slide up from
    // 0. That also skips `reloadHp`, which is why it is called by hand, after `refresh` has set
    // the slider's maximum.
    m_fHp = CDataUser::getHeroHp();
    refresh(true);
    reloadHp(m_fHp);
    return true;
}

Vec2 CAssetBar::cornerPlace() {
    return scaleToScreen({57, 595});
}

void CAssetBar::addLifeSlider(qel::CSprite* plate) {
    m_pLifeSlider = addAt(plate, qel::CSlider::create("share_104.png", "share_105.png"), {95, -2});
    // The slider only displays the life; the player must not drag it.
    m_pLifeSlider->setTouchEnabled(false);
    for (std::size_t i = 0; i < m_lifePips.size(); ++i) {
        // As children of the slider, the stars hide along with it.
        m_lifePips[i] = addSprite(m_pLifeSlider, kLevelStar.lit, kLifePipPlaces[i]);
        m_lifePips[i]->setScale(0.7f);
    }
}

void CAssetBar::addCounters() {
    m_pStarFrame = addSprite(this, "share_015.png", {-11, 0});
    m_stars = {addSprite(this, "share_019.png", {-11, 0}), addLabel(this, font::kBase, {-11, -7})};
    m_gold = {addSprite(this, "share_017.png", {46, 14}),
              addLabel(this, font::kBase, {61, 6}, kAnchorLeft), 10.0f};
    m_diamonds = {addSprite(this, "share_018.png", {46, -13}),
                  addLabel(this, font::kBase, {61, -20}, kAnchorLeft)};
    for (const Counter* counter : {&m_stars, &m_gold, &m_diamonds})
        counter->label->setZOrder(kLabelDepth);
}

void CAssetBar::setPart(bool& isShown, bool value) {
    isShown = value;
    refresh(false);
}

float CAssetBar::getBaseHp() const {
    return m_pLifeSlider->getMaxValue();
}

void CAssetBar::onEnter() {
    CSprite::onEnter();
    for (const char* change : {event::kReloadAsset, event::kHeroHpReload})
        m_subscriptions.add(change, [this] { refresh(false); });
    refresh(true);
}

void CAssetBar::onExit() {
    m_subscriptions.clear();
    CSprite::onExit();
}

void CAssetBar::refresh(bool force) {
    m_stars.showAmount(CDataUser::getAllStar(), force);
    m_gold.showAmount(CDataUser::getGoldCount(), force);
    m_diamonds.showAmount(CDataUser::getDiamontCount(), force);
    refreshLife();
    refreshHero();
    m_pLifeSlider->setVisible(m_bIsShowIndicator);
    m_pButtonPlus->setVisible(m_bIsShowPlus);
}

// Makes the icon carry both the throb and the count, so stopping its actions ends both. Going from
// 100 to 250 sets `count` to 250 at once and counts up from 100; if 300 arrives midway, the next
// run starts from 250, whatever the label shows.
void CAssetBar::Counter::showAmount(int amount, bool atOnce) {
    if (amount == count && !atOnce)
        return;
    // Also at once: a count that a visit to the shop paused would end on the old amount.
    icon->stopAllActions();
    icon->setScale(1.0f);
    const auto from = static_cast<float>(std::exchange(count, amount));
    if (atOnce) {
        setNumber(label, amount);
        return;
    }
    // The actions keep the address of this `Counter`, so it must stay in place while they run.
    const auto write = [this](double value) { setNumber(label, value); };
    auto* counting = engine::make<qel::CCallScale>(kCountSeconds, from, amount, minStep, write);
    // A float cannot hold every large amount, so the last word is the exact one.
    icon->runAction(act::sequence({counting, act::call([=] { write(amount); })}));
    icon->runAction(throb());
}

void CAssetBar::refreshLife() {
    // The maximum comes first because `reloadHp` reads it back through `getBaseHp` to work out the
    // stars.
    m_pLifeSlider->setMaxValue(CDataUser::getHeroBaseHp());
    const float life = CDataUser::getHeroHp();
    // An exact comparison works here, as `m_fHp` is normally the very value read last time. An
    // equal life leaves a running slide alone.
    if (life == m_fHp)
        return;
    m_pLifeSlider->stopAllActions();
    m_pLifeSlider->runAction(
        qel::CCallScale::create(kLifeSlideSeconds, m_fHp, life, 1.0f, this, &CAssetBar::reloadHp));
    m_fHp = life;
}

// Called at each step of the slide, so the stars go out or light up as the bar passes their
// thresholds.
void CAssetBar::reloadHp(float life) {
    m_pLifeSlider->setValue(life);
    lightMarks(m_lifePips, countStars(life, getBaseHp()), kLevelStar);
}

void CAssetBar::refreshHero() {
    // With no current dragon the icon keeps its last portrait, or the first one from `init`.
    if (const DragonId dragon = CDataUser::getCurrentDragon(); isDragon(dragon)) {
        m_pDragonIcon->setDisplayFrameName(kPortraits[indexOf(dragon)].frame);
        m_pDragonIcon->setPosition(kPortraits[indexOf(dragon)].position);
    }
    m_pDragonIcon->setVisible(m_bIsShowHero);
    m_pStarFrame->setVisible(!m_bIsShowHero);
    m_stars.icon->setVisible(!m_bIsShowHero);
    m_stars.label->setVisible(!m_bIsShowHero);
}

void CAssetBar::onTouchButtonPlus() {
    // The flag is set and tested in one step, so a second tap does not push another shop while it
    // stays true.
    if (!std::exchange(Global::sharedCenter()->m_bShopOpen, true))
        pushShop(ShopTab::Diamonds);
}
