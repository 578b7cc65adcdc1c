// Calls the static methods of a Java class, and carries texts between Java and the library.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kavo {

// A null string gives an empty text.
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

// A call gives no result when the class lacks the method, when the method throws, or on a thread unknown to Java.
class JavaClass {
public:
    using Arguments = std::initializer_list<std::variant<int, std::string_view>>;

    // Construct it while the library is being loaded: only then is the app's class loader sure to be in reach.
    JavaClass(JavaVM* machine, const char* name);

    bool callVoid(const char* name, const char* signature, Arguments arguments = {}) const;
    std::optional<int> callInt(const char* name, const char* signature, Arguments arguments = {}) const;
    std::optional<bool> callBoolean(const char* name, const char* signature, Arguments arguments = {}) const;
    std::string callString(const char* name, const char* signature, Arguments arguments = {}) const;

private:
    template <class Result, class Invoke>
    std::optional<Result> call(const char* name, const char* signature, Arguments arguments, Invoke invoke) const;
    JNIEnv* environment() const;

    JavaVM* m_machine;
    // Held for the life of the process.
    jclass m_class = nullptr;
};

}  // namespace kavo
