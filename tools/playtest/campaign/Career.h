#pragma once

#include "tools/playtest/campaign/Battle.h"

#include <map>

namespace playtest {

/// One player's way through the campaign, from the main menu of a running game: what to buy with
/// what was earned, and which level to play next. It never takes a free offer.
class Career {
public:
    enum class Spending { Upgrades, Nothing };

    explicit Career(Spending spending, const Talent& talent = {})
        : m_spending(spending), m_talent(talent) {}

    /// Claims, shops, plays one battle and comes back to the map.
    Outcome playNextBattle();

    /// The levels won, which are also the first so many.
    static int countLevelsWon();
    /// The first level not yet won.
    static LevelId getFrontier() { return LevelId::at(countLevelsWon()); }

private:
    LevelId chooseLevel() const;

    Spending m_spending;
    Talent m_talent;
    std::map<LevelId, int> m_attempts;
};

} // namespace playtest
