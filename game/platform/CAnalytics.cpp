/*
 * Writes each usage event as one info line of the log, with the values that the caller passed. The
 * only state is the activity class name, which initJni stores and start prints, so initJni has to
 * run first if the start report is to name the activity. The other reports do not depend on either
 * call.
 */
#include "game/platform/CAnalytics.h"

#include "engine/core/Log.h"

namespace {

// Empty until initJni runs; a second call replaces the name.
std::string s_activityClass;

} // namespace

void CAnalytics::initJni(JavaVM* /*vm*/, const std::string& activityClass) {
    s_activityClass = activityClass;
}

void CAnalytics::start(const std::string& appKey, const std::string& channel) {
    // The key is reduced to "none" or "given" before the line is formatted.
    engine::log::info("[CAnalytics::start] channel=%s key=%s activity=%s", channel.c_str(),
                      appKey.empty() ? "none" : "given", s_activityClass.c_str());
}

void CAnalytics::enterBackground() {
    engine::log::info("[CAnalytics::enterBackground]");
}

void CAnalytics::enterForeground() {
    engine::log::info("[CAnalytics::enterForeground]");
}

void CAnalytics::end() {
    engine::log::info("[CAnalytics::end]");
}

void CAnalytics::startLevel(const std::string& level) {
    engine::log::info("[CAnalytics::startLevel] %s", level.c_str());
}

void CAnalytics::finishLevel(const std::string& level) {
    engine::log::info("[CAnalytics::finishLevel] %s", level.c_str());
}

void CAnalytics::failLevel(const std::string& level) {
    engine::log::info("[CAnalytics::failLevel] %s", level.c_str());
}

void CAnalytics::setUserLevel(const std::string& userLevel) {
    engine::log::info("[CAnalytics::setUserLevel] %s", userLevel.c_str());
}

void CAnalytics::spend(const std::string& item, int count, int price) {
    engine::log::info("[CAnalytics::spend] %s count=%d price=%d", item.c_str(), count, price);
}
