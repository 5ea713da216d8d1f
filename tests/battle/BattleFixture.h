#pragma once

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFactory.h"
#include "game/battle/hero/CHero.h"
#include "game/battle/items/CItem.h"
#include "game/battle/items/CPrizeFactory.h"
#include "game/battle/layers/CLayerGameFore.h"
#include "game/battle/layers/CLayerGameMain.h"
#include "game/battle/magic/CMagic.h"
#include "game/battle/magic/CMagicFactory.h"
#include "game/battle/monsters/CMonster.h"
#include "game/battle/monsters/CMonsterFactory.h"
#include "tests/support/FreshPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace test {

/// One monster of a test's level. Unless it is given a speed, it stands at the start of its path.
struct Foe {
    int id = 1;
    WayPoints path{{480, 400}};
    int hp = 100;
    int speed = 0;
    int damage = 100;
    int time = 0;
    int grade = 0;
    bool isTop = false;
};

/// Plays the three battle layers by touch, on an empty level that the test fills. The tables are
/// its own, so that tuning the campaign changes nothing here. Any logged error fails the test.
class BattleTest : public testing::Test {
protected:
    static constexpr engine::Vec2 kAhead{480, 400};
    static constexpr engine::Vec2 kAside{100, 500};
    static constexpr int kGold = 1000;
    static constexpr float kLife = 1000;
    static constexpr int kFoeGold = 10;
    static constexpr int kBurstCost = 5;
    /// Of a basic shot, before the dragon's advanced level counts.
    static constexpr float kShotAttack = 100;

    BattleTest();
    ~BattleTest() override;

    /// The row that the battle will use, for a test to change.
    static CDataMagic& row(MagicType type);
    static CDataLevel& level() { return *CDataApp::getDataLevel(4, 1); }
    static void addItem(engine::Vec2 place, float hp, const WayPoints* path = nullptr);

    /// Each foe is a wave. Steps until the dragon stands and those due at once are on the field.
    void start(const std::vector<Foe>& foes);
    /// A battle that does not end, with its one monster out of the way.
    void startQuiet() { start({{.path = {{900, 600}}, .time = 1000}}); }

    /// Waits for the button to fill, and taps it.
    static void tapButton(engine::Vec2 place);
    /// As the menus ask for it.
    static void fireMagic(MagicType type, engine::Vec2 target = kAhead);
    /// A body of any type, as if the dragon's shot were that magic.
    void shootAs(MagicType type, engine::Vec2 target = kAhead);

    std::vector<const CMonster*> monsters() const;
    const CMonster& monster() const { return *monsters().at(0); }
    const CHero& hero() const { return *m_battle->getMagicFactory()->getHero(); }
    std::vector<const CMagic*> magic() const;
    std::vector<const CPrize*> prizes() const;
    /// The amounts of gold that float over the field.
    std::vector<std::string> numbers() const;
    /// How many effects of the type the fire controller is showing.
    int countEffects(const CDataEffect& type) const;

    /// The payloads, possibly null, of every time that the event has been fired.
    const std::vector<engine::Ptr<qel::CEventData>>& heard(const char* event) {
        return m_heard[event];
    }
    int lastInt(const char* event, const char* key);

    /// Every node of a class at or below `root`, in the order of the tree.
    template <class T>
    static std::vector<T*> findAll(engine::Node& root) {
        std::vector<T*> found;
        if (auto* match = dynamic_cast<T*>(&root))
            found.push_back(match);
        for (engine::Node* child : root.getChildren())
            std::ranges::copy(findAll<T>(*child), std::back_inserter(found));
        return found;
    }
    /// For a test that calls on it directly.
    template <class T>
    T& first() const {
        return *findAll<T>(m_stage.scene()).at(0);
    }
    static bool shows(const engine::Sprite& sprite, const std::string& picture);

    /// Whether the condition came true, looked at after every frame.
    static bool stepUntil(const std::function<bool()>& condition, float seconds = 10);

    FreshPlayer m_player;
    LogCapture m_log;
    Stage m_stage;
    CLayerGameMain* m_battle = nullptr;
    CLayerGameFore* m_fore = nullptr;

private:
    void writeLevel(const std::vector<Foe>& foes) const;

    std::map<std::string, std::vector<engine::Ptr<qel::CEventData>>> m_heard;
    std::vector<qel::CEvent> m_listening;
};

} // namespace test
