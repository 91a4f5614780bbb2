#pragma once

#include "foundation/Activity.h"

#include <jni.h>

namespace kickvolt {

inline constexpr jint JniVersion = JNI_VERSION_1_6;

/// Calls the static methods of a Java class, from a Java thread. A missing class or method, or a method that
/// throws, is a call that did not get through; no exception is left pending and no local reference behind.
class JavaActivity final : public Activity {
public:
    /// The class is kept for the life of the process.
    JavaActivity(JavaVM& javaMachine, const char* classPath);

    std::optional<int> call(std::string_view name, std::string_view signature, const Argument& argument) override;

private:
    /// Null on a thread that Java does not know.
    JNIEnv* environment() const;

    JavaVM& machine;
    jclass activityClass = nullptr;
};

/// As UTF-8; empty for null.
std::string textOf(JNIEnv& java, jstring text);

} // namespace kickvolt
