/*
 * Gives the tests one JVM for the whole process and short ways to call static Java methods in it.
 * Everything starts from TestJvm, which makes the VM on first use; TestEnv ties the calling thread
 * to it, and TestClass looks classes up once and keeps them. CallStatic and CallStaticText turn a
 * failed lookup or a Java exception into a test failure, so callers need not check for one. A pair
 * of functions redirects standard output to a file and back, which lets a test read what the JVM
 * prints.
 */
#include "TestJvm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include <unistd.h>

#include "host/HostMethods.h"
#include "jni/GameMessages.h"
#include "jni/JavaThread.h"

JavaVM* TestJvm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + STARFOLD_JNI_CLASSES;
        // The options point into classPath and this vector, so both have to live until
        // JNI_CreateJavaVM returns. The -Xcheck:jni option makes the JVM print the warnings that
        // the local reference test looks for.
        std::vector<JavaVMOption> options{{classPath.data(), nullptr},
                                          {const_cast<char*>("-Xcheck:jni"), nullptr},
                                          {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_6;
        init.nOptions = static_cast<jint>(options.size());
        init.options = options.data();
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &init) != JNI_OK) {
            std::fprintf(stderr, "the tests' JVM cannot be made\n");
            std::abort();
        }
        // As the library's JNI_OnLoad does in a host app.
        auto* jni = static_cast<JNIEnv*>(env);
        jclass messages = jni->FindClass(GameMessages::kClass);
        if (!messages || !GameMessages::RegisterNatives(jni, messages)) std::abort();
        jni->DeleteLocalRef(messages);
        return made;
    }();
    return vm;
}

JNIEnv* TestEnv() {
    void* env = nullptr;
    // A thread attached here stays attached, as nothing in this function undoes it. A thread that
    // is meant to stay unknown to the JVM has to call GetEnv itself.
    if (TestJvm()->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) TestJvm()->AttachCurrentThread(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

jclass TestClass(const char* slashedName) {
    static std::mutex mutex;
    static std::map<std::string, jclass> classes;
    std::lock_guard lock(mutex);
    // A failed lookup leaves a null entry, so the next call tries again. What is kept is a global
    // reference, because a local one is valid only on its own thread and until its frame is
    // popped.
    jclass& kept = classes[slashedName];
    if (!kept) {
        JNIEnv* env = TestEnv();
        jclass found = env->FindClass(slashedName);
        if (!found) {
            ADD_FAILURE() << "no class " << slashedName << ": " << TakeJavaException(env);
            return nullptr;
        }
        kept = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
    return kept;
}

jclass BrokenHostClass() {
    static jclass broken = [] {
        JNIEnv* env = TestEnv();
        jclass loaders = TestClass("starfold/test/Loaders");
        jmethodID load = env->GetStaticMethodID(loaders, "load", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
        jstring folder = env->NewStringUTF(STARFOLD_JNI_BROKEN_CLASSES);
        jstring name = env->NewStringUTF(kHostClass);
        // Loaded under the name of the usual host class but from another folder; separate class
        // loaders let both live in one JVM.
        jobject found = env->CallStaticObjectMethod(loaders, load, folder, name);
        if (std::string thrown = TakeJavaException(env); !thrown.empty()) ADD_FAILURE() << thrown;
        auto global = static_cast<jclass>(env->NewGlobalRef(found));
        for (jobject local : {jobject(folder), jobject(name), found}) env->DeleteLocalRef(local);
        return global;
    }();
    return broken;
}

namespace {

// The kinds of a signature's parameters: 'L' for every object.
std::string ParameterKinds(std::string_view signature) {
    // For "([IZLjava/lang/String;)V" the result is "LZL": an array counts as one object whatever
    // its elements, and a class name is skipped up to its semicolon.
    std::string kinds;
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        bool object = false;
        for (; signature[i] == '['; ++i) object = true;
        if (signature[i] == 'L') {
            object = true;
            i = signature.find(';', i);
        }
        kinds += object ? 'L' : signature[i];
    }
    return kinds;
}

}  // namespace

jvalue CallStatic(const char* slashedClass, const char* name, const char* signature, std::initializer_list<jvalue> args) {
    JNIEnv* env = TestEnv();
    jvalue result{};
    jclass cls = TestClass(slashedClass);
    jmethodID method = cls ? env->GetStaticMethodID(cls, name, signature) : nullptr;
    if (!method) {
        ADD_FAILURE() << "no method " << slashedClass << "." << name << signature << ": " << TakeJavaException(env);
        return result;
    }
    std::string_view sig(signature);
    const jvalue* a = args.begin();
    switch (sig[sig.find(')') + 1]) {
        case 'V': env->CallStaticVoidMethodA(cls, method, a); break;
        case 'Z': result.z = env->CallStaticBooleanMethodA(cls, method, a); break;
        case 'I': result.i = env->CallStaticIntMethodA(cls, method, a); break;
        default: ADD_FAILURE() << "texts come back through CallStaticText"; break;
    }
    if (std::string thrown = TakeJavaException(env); !thrown.empty()) {
        ADD_FAILURE() << slashedClass << "." << name << " threw " << thrown;
    }
    // The texts made for the call go with it.
    std::string kinds = ParameterKinds(sig);
    // A jvalue does not say what it holds, so the signature decides which arguments are references
    // to delete. Callers must not use a JavaText value again after the call.
    for (std::size_t i = 0; i < kinds.size() && i < args.size(); ++i) {
        if (kinds[i] == 'L') env->DeleteLocalRef(a[i].l);
    }
    return result;
}

std::string CallStaticText(const char* slashedClass, const char* name, const char* signature,
                           std::initializer_list<jvalue> args) {
    JNIEnv* env = TestEnv();
    jclass cls = TestClass(slashedClass);
    jmethodID method = cls ? env->GetStaticMethodID(cls, name, signature) : nullptr;
    if (!method) {
        ADD_FAILURE() << "no method " << slashedClass << "." << name << signature << ": " << TakeJavaException(env);
        return {};
    }
    auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, method, args.begin()));
    if (std::string thrown = TakeJavaException(env); !thrown.empty()) {
        ADD_FAILURE() << slashedClass << "." << name << " threw " << thrown;
        return {};
    }
    // Java's own code points, written in ASCII: read without the bridge's conversion.
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    return out;
}

jvalue JavaText(std::string_view ascii) {
    jvalue value{};
    // NewStringUTF needs a terminated string, which a string_view need not be, hence the copy. It
    // reads modified UTF-8, which agrees with plain ASCII apart from NUL.
    value.l = TestEnv()->NewStringUTF(std::string(ascii).c_str());
    return value;
}

int StartCapturingOutput(int& captureFd) {
    std::fflush(stdout);
    char path[] = "/tmp/starfold-jvm-out-XXXXXX";
    captureFd = mkstemp(path);
    unlink(path);
    int saved = dup(1);
    dup2(captureFd, 1);
    return saved;
}

std::string ReadCapturedOutput(int savedStdout, int captureFd) {
    std::fflush(stdout);
    dup2(savedStdout, 1);
    close(savedStdout);
    std::string text;
    // Writing through the duplicated descriptor moved the shared file offset to the end, so
    // reading has to go back to the start.
    lseek(captureFd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = read(captureFd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(captureFd);
    return text;
}
