#pragma once

#include "game/platform/CSdk.h"

namespace test {

/// Answers the game's questions in the Java activity's place for as long as it lives. It is all in
/// this header because the support library links only the engine.
class StandInHost : public CHost {
public:
    GameEdition edition = 0;
    bool musicEnabled = true;
    bool hasExitWindow = false;
    int adsShown = 0;

    StandInHost() { CSdk::setHost(this); }
    StandInHost(const StandInHost&) = delete;
    ~StandInHost() override { CSdk::setHost(nullptr); }

    std::string getUUID() override { return "stand-in"; }
    std::string getChannelId() override { return "main"; }
    std::string getSubChannelId() override { return "sub"; }
    std::string getAnalyticsKey() override { return "stand-in-key"; }
    void showAd() override { ++adsShown; }
    bool isMusicEnabled() override { return musicEnabled; }
    bool exitGameWindow() override { return hasExitWindow; }
    GameEdition getGameName() override { return edition; }
};

} // namespace test
