// The library's load entry and the native methods of the Java class GameActivity.

#include "engine/jni/Jni.h"
#include "game/platform/CAnalytics.h"
#include "game/platform/CSdk.h"

namespace {

// Never released: they keep the activity and its class alive for as long as the library is.
[[maybe_unused]] jobject s_pHostClassRef = nullptr;
[[maybe_unused]] jobject s_pHostObjectRef = nullptr;

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::Jni::setJavaVM(vm);
    CAnalytics::initJni(vm, "com.quorvane.sdk.GameActivity");
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_quorvane_sdk_GameActivity_nativeInitJNI(JNIEnv* env, jobject activity,
                                                                jobject host) {
    s_pHostClassRef = env->NewGlobalRef(env->GetObjectClass(activity));
    s_pHostObjectRef = env->NewGlobalRef(host);
}

JNIEXPORT void Java_com_quorvane_sdk_GameActivity_nativeExitCallBack(JNIEnv*, jobject, jint code) {
    CSdk::ExitCallBack(code);
}

} // extern "C"
