#include "android/Entry.h"

#include "android/JavaActivity.h"
#include "app/AppDelegate.h"
#include "engine/Log.h"
#include "engine/Services.h"

#include <mutex>

namespace kickvolt {

namespace {

/// What the library knows before there is an Engine to own it.
struct Library {
    std::mutex lock;
    Shared<Activity> activity;
    bool started = false;
    std::vector<Callback> earlyAnswers;
};

Library library;

} // namespace

Application& createApplication() {
    logDebug("main: creating the application");
    const std::scoped_lock held(library.lock);
    setActivity(library.activity);
    library.started = true;
    for (const Callback& answer : library.earlyAnswers) answer();
    library.earlyAnswers.clear();
    return services().get<AppDelegate>();
}

void whenStarted(Callback answer) {
    const std::scoped_lock held(library.lock);
    if (library.started) return answer();
    library.earlyAnswers.push_back(std::move(answer));
}

} // namespace kickvolt

// The class is found here because only this thread is sure to see the app's class loader.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    using namespace kickvolt;
    // Finding the class may run its initialiser, which may answer at once, so the lock is taken afterwards.
    auto activity = std::make_shared<JavaActivity>(*machine, KICKVOLT_ACTIVITY);
    const std::scoped_lock held(library.lock);
    library.activity = std::move(activity);
    return JniVersion;
}
