#pragma once

#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/monkey/Hand.h"

namespace playtest {

class Diary;
struct Mood;

/// Does at random all that a player and a phone can do to the game: taps, drags, two-finger holds,
/// cancelled touches, the back key, trips to the background and lost GL contexts. Its mood changes
/// now and then, so that it both hammers the menus and sees battles through to their ends.
class Monkey {
public:
    /// The game must have no GL output of its own.
    Monkey(Driver& game, Diary& diary) : m_game(game), m_diary(diary) {}

    /// Does what it likes before one frame. The caller then runs that frame.
    void act();

private:
    const Mood& currentMood();
    void touch(engine::Vec2 from, engine::Vec2 to, int frames);
    void tap(engine::Vec2 place);
    void tapControl();
    void tapAnywhere();
    void drag();
    void holdTwoFingers();
    void headForBattle();
    void shoot();
    void tapBattleControl();
    void pressBack();
    void goToBackground();

    void tendBackground();
    /// Drawing is slow, so there is a context only for a few frames around each loss.
    void tendGraphics();

    Driver& m_game;
    Diary& m_diary;
    Hand m_hand;
    const Mood* m_mood = nullptr;
    int m_moodFramesLeft = 0;
    int m_backgroundFramesLeft = 0;
    std::unique_ptr<test::OffscreenGl> m_gl;
    int m_drawnFramesLeft = 0;
};

} // namespace playtest
