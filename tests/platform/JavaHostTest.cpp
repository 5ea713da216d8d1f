/*
 * Runs the CSdk bridge against a real Java virtual machine in the test process. The machine is
 * made once and shared; each test hands it to the engine again and has the Java activity arrive,
 * since a test may have undone both. Complaints of the checked JNI are gathered in one string,
 * which must still be empty after each test.
 */
#include "engine/jni/Jni.h"
#include "game/platform/CSdk.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <thread>

/// Java raises and handles segmentation faults as part of its ordinary work.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0";
}

namespace {

// Never cleared, so one complaint also fails the tests that follow in this process.
std::string s_javaComplaints;

jint collectComplaint(std::FILE*, const char* format, va_list arguments) {
    std::array<char, 1024> text{};
    // A message beyond 1023 characters is cut, but the length returned is that of the whole.
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    s_javaComplaints += text.data();
    return length;
}

/// A process gets only one virtual machine, so the tests share it.
JavaVM* sharedJavaVM() {
    static JavaVM* vm = [] {
        // The options hold plain pointers into these strings, which must live until the machine is
        // made.
        std::string classPath = "-Djava.class.path=" AWKWARD_HOST_JAR;
        std::string checked = "-Xcheck:jni";
        std::string hook = "vfprintf";
        std::array<JavaVMOption, 3> options{
            {{hook.data(), reinterpret_cast<void*>(collectComplaint)},
             {classPath.data(), nullptr},
             {checked.data(), nullptr}}};
        // JNI_FALSE makes an unknown option an error. The pointer then stays null, which SetUp
        // catches.
        JavaVMInitArgs arguments{JNI_VERSION_1_4, options.size(), options.data(), JNI_FALSE};
        JavaVM* made = nullptr;
        void* env = nullptr;
        JNI_CreateJavaVM(&made, &env, &arguments);
        return made;
    }();
    return vm;
}

struct JavaHost : testing::Test {
    test::LogCapture log;

    void SetUp() override {
        ASSERT_NE(sharedJavaVM(), nullptr);
        engine::Jni::setJavaVM(sharedJavaVM());
        tellActivity("arrive");
    }

    void TearDown() override { EXPECT_EQ(s_javaComplaints, ""); }

    // A failed ASSERT here leaves only this function, not the test that called it.
    static void tellActivity(const char* name) {
        JNIEnv* env = nullptr;
        sharedJavaVM()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
        jclass activity = env->FindClass("com/quorvane/sdk/GameActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, name, "()V"));
        ASSERT_FALSE(env->ExceptionCheck());
    }

    static void expectOnlyDefaults() {
        CSdk::showAd();
        EXPECT_EQ(CSdk::getUUID(), "");
        EXPECT_FALSE(CSdk::isMusicEnabled());
        EXPECT_FALSE(CSdk::exitGameWindow());
        EXPECT_EQ(CSdk::getGameName(), 0);
    }
};

TEST_F(JavaHost, AnswersOfEveryTypeArrive) {
    // Java keeps the second character as a surrogate pair, which JNI's modified UTF-8 writes in
    // six bytes. The bridge must give the usual four.
    EXPECT_EQ(CSdk::getUUID(), "caf\u00e9 \U0001f409");
    EXPECT_TRUE(CSdk::isMusicEnabled());
    EXPECT_EQ(CSdk::getGameName(), 2);
    CSdk::showAd();
    // The step from 2 to 3 shows that showAd, which returns nothing, did reach Java.
    EXPECT_EQ(CSdk::getGameName(), 3);
}

TEST_F(JavaHost, TheAnalyticsKeyStaysOutOfTheLog) {
    EXPECT_EQ(CSdk::getAnalyticsKey(), "top-secret");
    EXPECT_TRUE(log.contains("[CSdk::getAnalyticsKey] jstr!=NULL"));
    EXPECT_FALSE(log.contains("top-secret"));
}

TEST_F(JavaHost, AMissingMethodANullTextOrAnExceptionGivesTheDefault) {
    EXPECT_EQ(CSdk::getSubChannelId(), "");
    EXPECT_TRUE(log.contains("[CSdk::getSubChannelId] method getSubChannelId() NOT exist! "));
    EXPECT_EQ(CSdk::getChannelId(), "");
    EXPECT_TRUE(log.contains("[CSdk::getChannelId] jstr==NULL"));
    EXPECT_TRUE(log.errors().empty());

    EXPECT_FALSE(CSdk::exitGameWindow());
    // Only the exception is logged as an error. It must also be cleared, because JNI forbids most
    // calls while one is pending, and the next call has to succeed.
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(CSdk::getGameName(), 2) << "the bridge still works";
}

TEST_F(JavaHost, WithNoHostObjectOrNoJavaEveryCallGivesItsDefault) {
    tellActivity("leave");
    expectOnlyDefaults();
    EXPECT_TRUE(log.contains("[CSdk::exitGameWindow] no jniInstance"));

    tellActivity("arrive");
    // The shared machine lives on; the next SetUp gives it back to the engine.
    engine::Jni::setJavaVM(nullptr);
    expectOnlyDefaults();
}

TEST_F(JavaHost, AThreadThatJavaDoesNotKnowCanAskOverAndOver) {
    // The checked JNI complains once a thread has piled up a few dozen local references.
    std::thread([] {
        // On a native thread, local references last until it detaches unless they are deleted, so
        // 200 calls that leak would bring a complaint, which TearDown finds.
        for (int call = 0; call < 200; ++call)
            ASSERT_NE(CSdk::getUUID(), "");
    }).join();
}

} // namespace
