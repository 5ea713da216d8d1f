#include "game/platform/CSdk.h"

#include "game/platform/CJavaHost.h"

namespace {

CHost* s_pOtherHost = nullptr;

} // namespace

void CSdk::setHost(CHost* host) {
    s_pOtherHost = host;
}

CHost& CSdk::host() {
    static CJavaHost javaHost;
    return s_pOtherHost ? *s_pOtherHost : javaHost;
}
