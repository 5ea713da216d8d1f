/*
 * Wraps a stretch of JNI work in one object: the constructor finds the thread's environment and
 * opens a frame for local references, and the destructor pops that frame. Lookups and calls pass
 * failure along, so a class that is not found gives a null method, and a null method makes its
 * call return null, false or 0 without touching the environment. A caller can therefore chain them
 * and test the last result. `setJavaVM` has to come before the visits that are to reach Java.
 */
#include "engine/jni/Jni.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kLocalReferences = 16;

JavaVM* s_pJavaVM = nullptr;

/// Detaches a thread that we attached when the thread ends; the machine would wait for it forever.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm)
            vm->DetachCurrentThread();
    }
};

JNIEnv* environmentOfThisThread() {
    if (!s_pJavaVM)
        return nullptr;
    void* env = nullptr;
    // An environment that cannot be had stays null, which the constructor takes as a visit without
    // Java.
    if (s_pJavaVM->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED &&
        s_pJavaVM->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Constructed when a thread first gets here, so a thread that Java started, or that
        // someone else attached, has none and is not detached by us.
        thread_local Attachment attachment;
        attachment.vm = s_pJavaVM;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace

void Jni::setJavaVM(JavaVM* vm) {
    s_pJavaVM = vm;
}

Jni::Jni() : m_pEnv(environmentOfThisThread()) {
    // A frame that could not be pushed leaves an exception pending. Dropping the environment also
    // keeps the destructor from popping a frame that belongs to someone else.
    if (m_pEnv && m_pEnv->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException();
        m_pEnv = nullptr;
    }
}

// Null carries no reference to the outer frame, so a `jobject` or `jclass` from this visit must
// not be used after it. Visits can nest, as each pops its own frame.
Jni::~Jni() {
    if (m_pEnv)
        m_pEnv->PopLocalFrame(nullptr);
}

bool Jni::clearException() {
    const bool thrown = m_pEnv->ExceptionCheck();
    m_pEnv->ExceptionClear();
    return thrown;
}

template <typename T>
T Jni::unlessThrown(T result) {
    // After an exception the result means nothing, so it is replaced by the empty value of its
    // type.
    if (!clearException())
        return result;
    log::error("[Jni::call] a method of the host threw an exception");
    return {};
}

jclass Jni::findClass(const char* name) {
    if (!m_pEnv)
        return nullptr;
    // On a thread attached from native code, `FindClass` uses the system class loader, which knows
    // the platform's classes but not the app's own.
    jclass type = m_pEnv->FindClass(name);
    return clearException() ? nullptr : type;
}

jmethodID Jni::findMethod(jclass type, const char* name, const char* signature) {
    if (!type)
        return nullptr;
    // A method that does not exist raises a Java error, which must be cleared before the next JNI
    // call.
    jmethodID method = m_pEnv->GetMethodID(type, name, signature);
    return clearException() ? nullptr : method;
}

jmethodID Jni::findStaticMethod(jclass type, const char* name, const char* signature) {
    if (!type)
        return nullptr;
    jmethodID method = m_pEnv->GetStaticMethodID(type, name, signature);
    return clearException() ? nullptr : method;
}

jobject Jni::callStaticObject(jclass type, jmethodID method) {
    return method ? unlessThrown(m_pEnv->CallStaticObjectMethod(type, method)) : nullptr;
}

jobject Jni::callObject(jobject object, jmethodID method) {
    return method ? unlessThrown(m_pEnv->CallObjectMethod(object, method)) : nullptr;
}

bool Jni::callBool(jobject object, jmethodID method) {
    return method && unlessThrown(m_pEnv->CallBooleanMethod(object, method));
}

int Jni::callInt(jobject object, jmethodID method) {
    return method ? unlessThrown(m_pEnv->CallIntMethod(object, method)) : 0;
}

void Jni::callVoid(jobject object, jmethodID method) {
    if (!method)
        return;
    m_pEnv->CallVoidMethod(object, method);
    // There is no result to guard; the argument is a dummy, passed to have an exception cleared
    // and logged.
    unlessThrown(true);
}

// Has Java encode the string and copies the bytes out. An emoji takes four bytes this way, but six
// in JNI's own form.
std::string Jni::toString(jobject text) {
    if (!text)
        return {};
    // JNI's own "UTF" differs from UTF-8 beyond the basic plane, and would misspell such a path.
    jmethodID getBytes =
        findMethod(m_pEnv->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(
        unlessThrown(m_pEnv->CallObjectMethod(text, getBytes, m_pEnv->NewStringUTF("UTF-8"))));
    if (!bytes)
        return {};

    const jsize length = m_pEnv->GetArrayLength(bytes);
    std::string result(length, '\0');
    m_pEnv->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace engine
