#pragma once

#include "libQel/event/CSubscriptions.h"

#include <map>
#include <set>
#include <string>

namespace playtest {

/// Where the monkey has been and what befell it: the evidence that a quiet run covered the game.
class Diary {
public:
    /// From now on it hears of wins, losses and revives by itself.
    Diary();

    void note(const std::string& event) { ++m_events[event]; }
    /// Call it after every frame. It notes the scenes, pages and dialogs that come into view.
    void watchFrame();
    void print() const;

private:
    void lookAround();

    qel::CSubscriptions m_subscriptions;
    std::map<std::string, int> m_events;
    std::map<std::string, int> m_visits;
    std::set<std::string> m_inView;
    int m_frames = 0;
    /// Of every vertex drawn, so that two runs can be told to be the same.
    std::size_t m_fingerprint = 0;
};

} // namespace playtest
