#pragma once

#include <jni.h>

#include <string>

namespace engine {

/// One visit to the Java side, made on the stack of any thread. It attaches the thread as needed
/// and frees every reference it was handed when it ends. A failed lookup or a Java exception gives
/// null, false or 0 and leaves no exception pending. Methods are called without arguments.
class Jni {
public:
    /// Keeps the virtual machine for all later visits. Without one, no class is ever found.
    static void setJavaVM(JavaVM* vm);

    Jni();
    Jni(const Jni&) = delete;
    ~Jni();

    /// Takes a name with slashes, such as "java/lang/String".
    jclass findClass(const char* name);
    jmethodID findMethod(jclass type, const char* name, const char* signature);
    jmethodID findStaticMethod(jclass type, const char* name, const char* signature);

    jobject callStaticObject(jclass type, jmethodID method);
    jobject callObject(jobject object, jmethodID method);
    bool callBool(jobject object, jmethodID method);
    int callInt(jobject object, jmethodID method);
    void callVoid(jobject object, jmethodID method);

    /// A Java string in UTF-8; null becomes empty.
    std::string toString(jobject text);

private:
    bool clearException();
    template <typename T>
    T unlessThrown(T result);

    JNIEnv* m_pEnv = nullptr;
};

} // namespace engine
