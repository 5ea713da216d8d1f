/*
 * Keeps a real battle crowded and under steady fire, one frame at a time. The constructor launches
 * the game and hands out life, gold and one skill; `start` enters the battle; `fillField` finds
 * the monster factory and lets the crowd grow. They have to be called in that order before any
 * further `step`. Each step tops up the monsters, moves the firing finger and then runs a frame,
 * and `m_frame`, which counts the steps, sets the size of the crowd, the place of the finger and
 * the moment of the skill.
 */
#include "tools/playtest/bench/Siege.h"

#include "game/battle/Field.h"
#include "game/battle/magic/CMagic.h"
#include "game/battle/monsters/CMonster.h"
#include "game/battle/monsters/CMonsterFactory.h"
#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/common/Navigation.h"
#include "libQel/common/CRandom.h"
#include "tools/playtest/campaign/Veteran.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace playtest {
namespace {

constexpr engine::Size kFrame{1136.0f, 640.0f};
constexpr std::uint32_t kSeed = 1;
constexpr int kStage = 3;
constexpr int kLevel = 11;
constexpr int kFillFrames = 600;
// The 120th step after the filling. `verify` throws if it is called before the skill has been
// cast, so a stretch has to play at least this far.
constexpr int kSkillFrame = kFillFrames + 120;
constexpr int kFiveWayPower = 2;
/// Enough life for most to walk the whole field under fire.
constexpr int kReinforcementGrade = 8;
constexpr int kSkillFinger = 1;

Setup setUpVeteran(DragonId dragon) {
    Setup setup = Veteran{.dragon = dragon}.setUp(kSeed);
    setup.frame = kFrame;
    return setup;
}

void castSkill() {
    test::press(skillButtonPlace(), kSkillFinger);
    test::release(skillButtonPlace(), kSkillFinger);
}

} // namespace

Siege::Siege(DragonId dragon, int monsterCount, bool draws)
    : m_game(setUpVeteran(dragon)), m_dragon(dragon), m_monsterCount(monsterCount) {
    constexpr float kEndlessLife = 1.0e9f;
    constexpr int kEndlessGold = 1000000;
    m_game.skipIntro();
    if (draws) {
        m_gl.emplace(static_cast<int>(kFrame.width), static_cast<int>(kFrame.height));
        runFrame();
    }
    CDataUser::setCurrentDragon(dragon);
    // One cast is all there is, and `verify` takes a count of 0 as the proof that it was used.
    CDataUser::setNirvanaCount(dragon, 1);
    CDataUser::setHeroBaseHp(kEndlessLife);
    CDataUser::setGoldCount(kEndlessGold);
    for (int guide = 0; guide < kPlayerGuideCount; ++guide)
        CDataUser::setPlayerGuide(PlayerGuide{guide}, true);
}

void Siege::start() {
    pushBattle(kStage, kLevel);
    runFrame();
}

void Siege::fillField() {
    constexpr int kCountdownFrames = 360;
    // These frames bypass `step`, which needs `m_monsters`, so `m_frame` is still 0 when the
    // filling begins.
    for (int frame = 0; frame < kCountdownFrames; ++frame)
        runFrame();
    m_monsters = find<CMonsterFactory>();
    // Each load of reinforcements counts its own monsters afresh, so that the battle would be won
    // whenever one load had all gone. The siege never ends.
    m_monsters->listenMonsterPlayOut({});
    for (const CDataLevel::Wave& wave :
         CDataApp::getDataLevel(kStage, kLevel)->getDataMonsterArray())
        m_kinds.insert(m_kinds.end(), wave.begin(), wave.end());

    // This finger stays down for the rest of the siege. `sweepFire` only moves it, which is why
    // the skill needs a finger of its own.
    test::press(PointCenter);
    while (m_frame < kFillFrames)
        step();
}

void Siege::step() {
    ++m_frame;
    reinforce();
    sweepFire();
    if (m_frame == kSkillFrame)
        castSkill();
    runFrame();
}

// Nothing swaps buffers here, and a driver that is not waited for queues frames without bound.
void Siege::runFrame() const {
    test::stepFrames();
    if (m_gl)
        glFinish();
}

// The wanted crowd grows with `m_frame` until frame 600: of 60 monsters, frame 9 wants 0, frame 10
// wants 1 and frame 300 wants 30. From then on only the gaps are refilled.
void Siege::reinforce() {
    if (m_monsters->isPaused())
        return;
    // All at once, they would walk in a few tight heaps.
    const int wanted = m_monsterCount * std::min(m_frame, kFillFrames) / kFillFrames;
    CDataLevel::Wave wave;
    for (auto count = std::ssize(m_monsters->getActiveMonsters()); count < wanted; ++count) {
        // The time and grade are changed on a clone, so that `m_kinds` keeps the level's own
        // entries for later picks.
        CDataMonster* monster =
            m_kinds[qel::CRandom::get(static_cast<int>(m_kinds.size()))]->clone();
        monster->setTime(0.0f);
        monster->setGrade(kReinforcementGrade);
        wave.emplace_back(monster);
    }
    if (!wave.empty())
        m_monsters->load({wave});
}

void Siege::sweepFire() const {
    constexpr float kRadiansPerFrame = 0.03f;
    constexpr float kPowerSeconds = 15.0f;
    // Set afresh at every step, so that the power's time does not run out.
    Global::sharedCenter()->m_iBulletPower = kFiveWayPower;
    Global::sharedCenter()->m_fPowerTime = kPowerSeconds;
    // A full sweep there and back takes about 209 frames, 2π / 0.03, and carries the finger
    // between 0 and twice `PointCenter.x`.
    const float side = std::sin(static_cast<float>(m_frame) * kRadiansPerFrame);
    test::moveTo({PointCenter.x * (1.0f + side), PointCenter.y});
}

int Siege::countMonstersInView() {
    return static_cast<int>(findAll<CMonster>().size());
}

int Siege::countShotsInView() const {
    const auto isShot = [this](const CMagic* magic) {
        return magic->getMagicType() == basicShotOf(m_dragon);
    };
    return static_cast<int>(std::ranges::count_if(findAll<CMagic>(), isShot));
}

void Siege::verify() {
    if (!m_game.log().errors().empty())
        throw std::runtime_error("an error was logged: " + m_game.log().errors().front());
    if (m_gl && engine::Director::get().getView().getViewport().size() != kFrame)
        throw std::runtime_error("the frames were not drawn at their full size");
    if (CDataUser::getNirvanaCount(m_dragon) != 0)
        throw std::runtime_error("the skill was not cast");
    if (find<CSceneGame>()->isBattlePaused())
        throw std::runtime_error("a dialog has stopped the battle");
}

} // namespace playtest
