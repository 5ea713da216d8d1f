/*
 * Chooses who answers the game's questions, a host set from outside or else the Java one, and ends
 * the director when the host reports exit code 0.
 */
#include "game/platform/CSdk.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/platform/CJavaHost.h"

namespace {

CHost* s_pOtherHost = nullptr;

} // namespace

void CSdk::setHost(CHost* host) {
    s_pOtherHost = host;
}

void CSdk::ExitCallBack(int code) {
    engine::log::info("[CSdk::ExitCallBack] code=%d", code);
    if (code == 0)
        engine::Director::get().end();
}

CHost& CSdk::host() {
    // Made at the first call and kept, so the returned reference stays valid.
    static CJavaHost javaHost;
    return s_pOtherHost ? *s_pOtherHost : javaHost;
}
