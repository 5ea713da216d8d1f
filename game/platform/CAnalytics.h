#pragma once

#include <jni.h>

#include <string>

/// The usage-analytics client. Each report is one "[CAnalytics::...]" line in the log; nothing
/// leaves the machine.
class CAnalytics {
public:
    CAnalytics() = delete;

    /// Names the host's main activity, in dotted form, for the start report.
    static void initJni(JavaVM* vm, const std::string& activityClass);

    /// The key is a secret: the report says only whether there is one.
    static void start(const std::string& appKey, const std::string& channel);
    static void enterBackground();
    static void enterForeground();
    /// The player has chosen to quit.
    static void end();

    /// A level is named by its stage and number, as in "2_5".
    static void startLevel(const std::string& level);
    static void finishLevel(const std::string& level);
    static void failLevel(const std::string& level);
    /// The player's standing: total stars and total cups, as in "17_4".
    static void setUserLevel(const std::string& userLevel);

    /// Gold or diamonds were spent in the game.
    static void spend(const std::string& item, int count, int price);
};
