#pragma once

#include "game/platform/CHost.h"

/// Puts each question to the Java activity's method of the same name. A missing activity, a missing
/// method or a null text gives an empty text, false or 0.
class CJavaHost : public CHost {
public:
    std::string getUUID() override;
    std::string getChannelId() override;
    std::string getSubChannelId() override;
    std::string getAnalyticsKey() override;
    void showAd() override;
    bool isMusicEnabled() override;
    bool exitGameWindow() override;
    GameEdition getGameName() override;
};
