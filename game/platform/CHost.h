#pragma once

#include <string>

/// The host's edition code, 0 to 3. Editions 1 to 3 skip the logo animation.
using GameEdition = int;

/// Whoever answers `CSdk`'s questions: the Java activity, or a stand-in where there is no Java.
class CHost {
public:
    virtual ~CHost() = default;

    virtual std::string getUUID() = 0;
    virtual std::string getChannelId() = 0;
    virtual std::string getSubChannelId() = 0;
    virtual std::string getAnalyticsKey() = 0;
    virtual void showAd() = 0;
    virtual bool isMusicEnabled() = 0;
    virtual bool exitGameWindow() = 0;
    virtual GameEdition getGameName() = 0;
};
