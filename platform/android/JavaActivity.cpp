/*
 * Carries calls from native code to static Java methods through JNI, and text from Java back as
 * UTF-8. A call finds the thread's environment, opens a local frame, looks up the method, converts
 * the argument and invokes it. Exceptions are cleared between these steps, because few JNI
 * functions may be used while one is pending.
 */
#include "android/JavaActivity.h"

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace kickvolt {

namespace {

/// Gives whether one was pending.
bool clearException(JNIEnv& java) {
    if (!java.ExceptionCheck()) return false;
    java.ExceptionClear();
    return true;
}

struct AsJavaValue {
    JNIEnv& java;

    // A method without parameters gets this too; JNI goes by the signature and does not read it.
    jvalue operator()(std::monostate /*none*/) const { return {}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(double number) const { return {.d = number}; }
    // The copy supplies the terminating NUL that JNI needs and a view may lack.
    jvalue operator()(std::string_view text) const { return {.l = java.NewStringUTF(std::string(text).c_str())}; }
};

/// `resultType` is the last letter of the method's signature.
int invoke(JNIEnv& java, jclass owner, jmethodID method, char resultType, jvalue argument) {
    // For example, "(I)Z" ends in Z, and its boolean comes back as 0 or 1. A void method gives 0,
    // which still counts as a call that got through.
    switch (resultType) {
    case 'Z': return java.CallStaticBooleanMethodA(owner, method, &argument);
    case 'I': return java.CallStaticIntMethodA(owner, method, &argument);
    default: java.CallStaticVoidMethodA(owner, method, &argument); return 0;
    }
}

std::optional<int> lookUpAndCall(JNIEnv& java, jclass owner, const std::string& name, const std::string& signature,
                                 const Activity::Argument& argument) {
    jmethodID method = java.GetStaticMethodID(owner, name.c_str(), signature.c_str());
    if (clearException(java)) return std::nullopt;
    const jvalue value = std::visit(AsJavaValue{java}, argument);
    if (clearException(java)) return std::nullopt;
    const int result = invoke(java, owner, method, signature.back(), value);
    // After an exception the returned value means nothing, so it is used only when none was
    // pending.
    if (!clearException(java)) return result;
    logError("the activity's %s threw an exception", name);
    return std::nullopt;
}

} // namespace

JavaActivity::JavaActivity(JavaVM& javaMachine, const char* classPath) : machine(javaMachine) {
    JNIEnv& java = *environment();
    jclass found = java.FindClass(classPath);
    // Leaves `activityClass` null, and call() then gives nothing.
    if (clearException(java)) return;
    // A local reference would end with the native call that made it; the global one also serves
    // other threads.
    activityClass = static_cast<jclass>(java.NewGlobalRef(found));
    java.DeleteLocalRef(found);
}

std::optional<int> JavaActivity::call(std::string_view name, std::string_view signature, const Argument& argument) {
    JNIEnv* java = environment();
    if (!java || !activityClass) return std::nullopt;
    // A frame of its own frees the reference to a text argument.
    java->PushLocalFrame(1);
    // A failed push leaves an exception and no frame, so there is nothing to pop.
    if (clearException(*java)) return std::nullopt;
    const auto result = lookUpAndCall(*java, activityClass, std::string(name), std::string(signature), argument);
    java->PopLocalFrame(nullptr);
    return result;
}

JNIEnv* JavaActivity::environment() const {
    void* java = nullptr;
    return machine.GetEnv(&java, JniVersion) == JNI_OK ? static_cast<JNIEnv*>(java) : nullptr;
}

std::string textOf(JNIEnv& java, jstring text) {
    if (!text) return {};
    // JNI's own "UTF" is not UTF-8 beyond the basic plane, where the emoji in players' names are.
    std::vector<jchar> units(java.GetStringLength(text));
    java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string characters;
    for (const char32_t unit : units) {
        // True for a low surrogate right after a high one. The pair D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600, an emoji. A surrogate without its partner is kept as it is.
        const bool endsPair =
            (unit & 0xFC00) == 0xDC00 && !characters.empty() && characters.back() >> 10 == 0xD800 >> 10;
        if (endsPair) {
            characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10) + (unit & 0x3FF);
        } else {
            characters += unit;
        }
    }
    return encodeUtf8(characters);
}

} // namespace kickvolt
