/*
 * Answers the host's questions by calling methods of a Java object through JNI. Each question
 * makes a temporary HostCall, which finds the activity class, asks its static getJniInstance for
 * the object, looks the method up by name and signature, and calls it. If the object or the method
 * is not found, the call ends there with an empty value. No handle is kept between questions, so
 * each one repeats the whole lookup.
 */
#include "game/platform/CJavaHost.h"

#include "engine/core/Log.h"
#include "engine/jni/Jni.h"

namespace {

// The slashed form that a JNI class lookup takes, unlike the dotted name given to
// CAnalytics::initJni.
constexpr const char* kActivityClass = "com/quorvane/sdk/GameActivity";

/// One call of one method of the host object.
class HostCall {
public:
    explicit HostCall(const char* name) : m_name(name) {}

    /// The answer is logged under `label`; a secret has none and stays out of the log.
    std::string text(const char* label) {
        // The order matters: findHost sets m_class, which findMethod then searches. The signature
        // stands for a method without parameters that returns a String.
        if (!findHost() || !findMethod("()Ljava/lang/String;"))
            return {};
        jobject answer = m_jni.callObject(m_host, m_method);
        note(answer ? "jstr!=NULL" : "jstr==NULL");
        std::string value = m_jni.toString(answer);
        if (label)
            engine::log::info("[CSdk::%s] %s = %s", m_name, label, value.c_str());
        return value;
    }

    void command() {
        if (findHost() && findMethod("()V"))
            m_jni.callVoid(m_host, m_method);
    }

    bool flag() { return value("()Z", &engine::Jni::callBool); }
    int number() { return value("()I", &engine::Jni::callInt); }

private:
    // T comes from the return type of the member pointer, so a failed lookup gives false through
    // callBool and 0 through callInt. The signature has to match that pointer: "()Z" for a
    // boolean, "()I" for an int.
    template <typename T>
    T value(const char* signature, T (engine::Jni::*call)(jobject, jmethodID)) {
        if (!findHost()) {
            note("no jniInstance");
            return {};
        }
        if (!findMethod(signature))
            return {};
        const T answer = (m_jni.*call)(m_host, m_method);
        engine::log::info("[CSdk::%s] %s %d", m_name, m_name, answer);
        return answer;
    }

    bool findHost() {
        m_class = m_jni.findClass(kActivityClass);
        m_host = m_jni.callStaticObject(
            m_class, m_jni.findStaticMethod(m_class, "getJniInstance", "()Ljava/lang/Object;"));
        if (m_host)
            note("Got the jniInstance");
        return m_host != nullptr;
    }

    bool findMethod(const char* signature) {
        m_method = m_jni.findMethod(m_class, m_name, signature);
        engine::log::info("[CSdk::%s] method %s() %s! ", m_name, m_name,
                          m_method ? "EXIST" : "NOT exist");
        return m_method != nullptr;
    }

    void note(const char* what) const { engine::log::info("[CSdk::%s] %s", m_name, what); }

    engine::Jni m_jni;
    // Not owned; the callers below pass string literals, which outlive the call.
    const char* m_name;
    jclass m_class = nullptr;
    jobject m_host = nullptr;
    jmethodID m_method = nullptr;
};

} // namespace

std::string CJavaHost::getUUID() {
    return HostCall("getUUID").text("UUID");
}

std::string CJavaHost::getChannelId() {
    return HostCall("getChannelId").text("ChannelId");
}

std::string CJavaHost::getSubChannelId() {
    return HostCall("getSubChannelId").text("SubChannelId");
}

std::string CJavaHost::getAnalyticsKey() {
    // Without a label the log tells only whether the method exists and whether its answer was
    // null.
    return HostCall("getAnalyticsKey").text(/*label=*/nullptr);
}

void CJavaHost::showAd() {
    HostCall("showAd").command();
}

bool CJavaHost::isMusicEnabled() {
    return HostCall("isMusicEnabled").flag();
}

bool CJavaHost::exitGameWindow() {
    return HostCall("exitGameWindow").flag();
}

GameEdition CJavaHost::getGameName() {
    return HostCall("getGameName").number();
}
