#include "core/platform/java/JavaClass.h"

#include <vector>

#include "core/data/TextConversion.h"

namespace kavo {
namespace {

// Frees the local references of one call. The render thread can stay in native code for long.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (m_pushed) m_env->PopLocalFrame(nullptr);
    }

private:
    static constexpr int kCapacity = 8;

    JNIEnv* m_env;
    bool m_pushed;
};

// Java allows no further call while an exception is pending.
bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

std::vector<jvalue> toJava(JNIEnv* env, JavaClass::Arguments arguments) {
    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        values.push_back(number ? jvalue{.i = *number}
                                : jvalue{.l = kavo::toJava(env, std::get<std::string_view>(argument))});
    }
    return values;
}

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    // Through UTF-16, because `NewStringUTF` may abort on bytes that are not valid text.
    const std::u16string units = CHARtoTCHAR(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

JavaClass::JavaClass(JavaVM* machine, const char* name) : m_machine(machine) {
    JNIEnv* env = environment();
    if (!env) return;
    const jclass found = env->FindClass(name);
    if (!clearException(env)) m_class = static_cast<jclass>(env->NewGlobalRef(found));
}

JNIEnv* JavaClass::environment() const {
    void* env = nullptr;
    return m_machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

template <class Result, class Invoke>
std::optional<Result> JavaClass::call(const char* name, const char* signature, Arguments arguments,
                                      Invoke invoke) const {
    JNIEnv* env = environment();
    if (!env || !m_class) return std::nullopt;
    const LocalFrame frame(env);
    const jmethodID method = env->GetStaticMethodID(m_class, name, signature);
    if (clearException(env)) return std::nullopt;
    const Result result = invoke(env, method, toJava(env, arguments).data());
    if (clearException(env)) return std::nullopt;
    return result;
}

bool JavaClass::callVoid(const char* name, const char* signature, Arguments arguments) const {
    const auto invoke = [this](JNIEnv* env, jmethodID method, const jvalue* values) {
        env->CallStaticVoidMethodA(m_class, method, values);
        return true;
    };
    return call<bool>(name, signature, arguments, invoke).has_value();
}

std::optional<int> JavaClass::callInt(const char* name, const char* signature, Arguments arguments) const {
    return call<int>(name, signature, arguments, [this](JNIEnv* env, jmethodID method, const jvalue* values) {
        return env->CallStaticIntMethodA(m_class, method, values);
    });
}

std::optional<bool> JavaClass::callBoolean(const char* name, const char* signature, Arguments arguments) const {
    return call<bool>(name, signature, arguments, [this](JNIEnv* env, jmethodID method, const jvalue* values) {
        return env->CallStaticBooleanMethodA(m_class, method, values) != JNI_FALSE;
    });
}

std::string JavaClass::callString(const char* name, const char* signature, Arguments arguments) const {
    const auto invoke = [this](JNIEnv* env, jmethodID method, const jvalue* values) {
        const jobject text = env->CallStaticObjectMethodA(m_class, method, values);
        return env->ExceptionCheck() ? std::string() : fromJava(env, static_cast<jstring>(text));
    };
    return call<std::string>(name, signature, arguments, invoke).value_or("");
}

}  // namespace kavo
