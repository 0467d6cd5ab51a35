/*
 * Turns a host call into a static JNI call and its answer into a C++ value. The constructor fills
 * methods_ in the order of kHostMethods, so one index finds both a method's description and its
 * Java id. Call checks that index, gets the thread's environment and opens a local frame; Invoke
 * then converts the arguments, makes an instance for methods that return something, calls, and
 * reads the answer. Failures on the way end in EmptyResult, with the Java exception cleared so
 * that the next JNI call may run.
 */
#include "jni/JniBridge.h"

#include <vector>

#include "engine/core/Log.h"
#include "jni/JavaThread.h"

namespace {

// A frame for a call's arguments, its instance and its answer.
constexpr jint kFrameCapacity = HostMethod::kMaxArgs + 4;

const char* JavaType(HostArgType type) {
    switch (type) {
        case HostArgType::Int: return "I";
        case HostArgType::Bool: return "Z";
        case HostArgType::String: return "Ljava/lang/String;";
    }
    return "";
}

const char* JavaType(HostResultType type) {
    switch (type) {
        case HostResultType::None: return "V";
        case HostResultType::Bool: return "Z";
        case HostResultType::Int: return "I";
        case HostResultType::Double: return "D";
        case HostResultType::String: return "Ljava/lang/String;";
    }
    return "";
}

// The answer of a method that could not be called, in its type.
HostResult EmptyResult(HostResultType type) {
    // The type of each value counts: 0 makes an int result and 0.0 a double one, matching what the
    // method declares.
    switch (type) {
        case HostResultType::None: return {};
        case HostResultType::Bool: return false;
        case HostResultType::Int: return 0;
        case HostResultType::Double: return 0.0;
        case HostResultType::String: return std::string();
    }
    return {};
}

std::string Described(const HostMethod& method) { return std::string(method.name) + JavaSignature(method); }

}  // namespace

std::string JavaSignature(const HostMethod& method) {
    std::string signature = "(";
    for (HostArgType type : method.Args()) signature += JavaType(type);
    return signature + ")" + JavaType(method.result);
}

JniBridge::JniBridge(JavaVM* vm, jclass hostClass) : vm_(vm) {
    if (!vm_ || !hostClass) {
        engine::Log::Error(std::string("no host class ") + kHostClass + ": every host call answers empty");
        return;
    }
    JavaThread thread(vm_);
    JNIEnv* env = thread.Env();
    if (!env) {
        engine::Log::Error(std::string("no host class ") + kHostClass + ": every host call answers empty");
        return;
    }
    // A local reference would end with the native call that made it, while the bridge uses the
    // class for its whole life.
    class_ = static_cast<jclass>(env->NewGlobalRef(hostClass));
    for (std::size_t i = 0; i < kHostMethods.size(); ++i) {
        const HostMethod& method = kHostMethods[i];
        methods_[i].id = env->GetStaticMethodID(class_, std::string(method.name).c_str(), JavaSignature(method).c_str());
        if (!methods_[i].id) {
            // A failed lookup leaves an exception pending, and the next lookup must not start with
            // it.
            TakeJavaException(env);
            engine::Log::Error("the host class has no static method " + Described(method) +
                               " (missing, or of another signature): its calls answer empty");
        }
    }
    constructor_ = env->GetMethodID(class_, "<init>", "()V");
    if (!constructor_) {
        TakeJavaException(env);
        engine::Log::Error("the host class has no constructor without arguments: the getters make no instance");
    }
}

JniBridge::~JniBridge() {
    if (!class_) return;
    JavaThread thread(vm_);
    if (JNIEnv* env = thread.Env()) env->DeleteGlobalRef(class_);
}

HostResult JniBridge::Call(const HostMethod& method, const HostArgs& args) {
    const std::size_t index = HostMethodIndex(method.name);
    // An index equal to the table's size means the name is not in it; testing that first keeps
    // methods_[index] in range.
    if (index == kHostMethods.size() || !class_ || !methods_[index].id) return EmptyResult(method.result);
    JavaThread thread(vm_);
    JNIEnv* env = thread.Env();
    // A failed push leaves an exception but no frame, so this path clears the one and must not pop
    // the other.
    if (!env || env->PushLocalFrame(kFrameCapacity) != JNI_OK) {
        if (env) TakeJavaException(env);
        return EmptyResult(method.result);
    }
    // Every return of Invoke leads back here, so the pop is not missed; the result is a C++ copy
    // and survives it.
    HostResult result = Invoke(env, kHostMethods[index], methods_[index], args);
    env->PopLocalFrame(nullptr);
    return result;
}

void JniBridge::MakeInstance(JNIEnv* env) {
    if (!constructor_) return;
    jobject instance = env->NewObject(class_, constructor_);
    // Taking the text also clears the exception, at each throw; exchange lets only the first one
    // be logged, even with several threads calling.
    if (std::string thrown = TakeJavaException(env); !thrown.empty() && !constructorThrewBefore_.exchange(true)) {
        engine::Log::Error("the host class's constructor threw " + thrown);
    }
    env->DeleteLocalRef(instance);
}

HostResult JniBridge::Invoke(JNIEnv* env, const HostMethod& method, Method& entry, const HostArgs& args) {
    std::vector<jvalue> values(method.Args().size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An argument that is missing or of another type than the table's becomes 0, false or the
        // empty text, so every jvalue is set.
        const HostArg* arg = i < args.size() ? &args[i] : nullptr;
        switch (method.Args()[i]) {
            case HostArgType::Int:
                values[i].i = arg && std::holds_alternative<int>(*arg) ? std::get<int>(*arg) : 0;
                break;
            case HostArgType::Bool:
                values[i].z = arg && std::holds_alternative<bool>(*arg) && std::get<bool>(*arg) ? JNI_TRUE : JNI_FALSE;
                break;
            case HostArgType::String:
                values[i].l = ToJavaString(env, arg && std::holds_alternative<std::string>(*arg)
                                                    ? std::string_view(std::get<std::string>(*arg))
                                                    : std::string_view());
                // NewString returned null with an exception pending, and calling the host in that
                // state is not allowed.
                if (!values[i].l) {
                    TakeJavaException(env);
                    engine::Log::Error("a text for the host's " + std::string(method.name) + " could not be made");
                    return EmptyResult(method.result);
                }
                break;
        }
    }
    if (method.result != HostResultType::None) MakeInstance(env);

    HostResult result;
    const jvalue* a = values.data();
    switch (method.result) {
        case HostResultType::None: env->CallStaticVoidMethodA(class_, entry.id, a); break;
        case HostResultType::Bool: result = env->CallStaticBooleanMethodA(class_, entry.id, a) == JNI_TRUE; break;
        case HostResultType::Int: result = static_cast<int>(env->CallStaticIntMethodA(class_, entry.id, a)); break;
        case HostResultType::Double: result = static_cast<double>(env->CallStaticDoubleMethodA(class_, entry.id, a)); break;
        case HostResultType::String: {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(class_, entry.id, a));
            // With an exception pending the returned reference means nothing and string functions
            // may not be called, so the text is read only without one.
            result = env->ExceptionCheck() ? std::string() : FromJavaString(env, text);
            break;
        }
    }
    if (std::string thrown = TakeJavaException(env); !thrown.empty()) {
        if (!entry.threwBefore.exchange(true)) {
            engine::Log::Error("the host's " + Described(method) + " threw " + thrown +
                               ": it answers empty (logged once)");
        }
        // A value returned by a call that threw is undefined, so `result` is dropped.
        return EmptyResult(method.result);
    }
    return result;
}
