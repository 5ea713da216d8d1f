#pragma once

#include "game/platform/CHost.h"

#include <string>

/// The game's bridge to the host that loaded it and owns the window. No call fails its caller: a
/// host that cannot answer gives an empty text, false or 0.
class CSdk {
public:
    CSdk() = delete;

    /// Lets another host, which is not owned, answer in the Java activity's place; null undoes it.
    static void setHost(CHost* host);

    static std::string getUUID() { return host().getUUID(); }
    static std::string getChannelId() { return host().getChannelId(); }
    static std::string getSubChannelId() { return host().getSubChannelId(); }
    static std::string getAnalyticsKey() { return host().getAnalyticsKey(); }
    static void showAd() { host().showAd(); }
    /// The host's default for both music and effects.
    static bool isMusicEnabled() { return host().isMusicEnabled(); }
    /// True when the host has shown its own exit window; it then answers through `ExitCallBack`.
    static bool exitGameWindow() { return host().exitGameWindow(); }
    static GameEdition getGameName() { return host().getGameName(); }
    /// Always empty: no host offers updates.
    static std::string checkNewVersion() { return {}; }

    /// Code 0 ends the game at its next frame; any other changes nothing. Any thread may call it.
    static void ExitCallBack(int code);

private:
    static CHost& host();
};
