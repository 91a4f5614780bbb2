// The activity's eight native methods. Each serves as a static method or as one of the activity's object.

#include "android/Entry.h"
#include "android/JavaActivity.h"
#include "foundation/Callbacks.h"

#define KICKVOLT_PASTE(prefix, name) prefix##name
#define KICKVOLT_JOIN(prefix, name) KICKVOLT_PASTE(prefix, name)
#define KICKVOLT_NATIVE(name) extern "C" JNIEXPORT void JNICALL KICKVOLT_JOIN(KICKVOLT_EXPORT_PREFIX, name)

using namespace kickvolt;

KICKVOLT_NATIVE(completeUnityAd)(JNIEnv* /*java*/, jobject /*activity*/, jint result) {
    whenStarted([result] { callbacks::completeUnityAd(result); });
}

KICKVOLT_NATIVE(canShow)(JNIEnv* /*java*/, jobject /*activity*/, jint available) {
    whenStarted([available] { callbacks::canShow(available); });
}

KICKVOLT_NATIVE(callCppCallback)(JNIEnv* /*java*/, jobject /*activity*/) {
    whenStarted(callbacks::callCppCallback);
}

KICKVOLT_NATIVE(PVPMyInfoSend)(JNIEnv* java, jobject /*activity*/, jstring name, jlong rank) {
    whenStarted([text = textOf(*java, name), rank] { callbacks::PVPMyInfoSend(text, rank); });
}

KICKVOLT_NATIVE(PVPEnemyInfoSend)
(JNIEnv* java, jobject /*activity*/, jdouble team, jdouble kit, jstring name, jlong rank) {
    whenStarted([team, kit, text = textOf(*java, name), rank] { callbacks::PVPEnemyInfoSend(team, kit, text, rank); });
}

KICKVOLT_NATIVE(CloudLoadEnd)(JNIEnv* /*java*/, jobject /*activity*/) {
    whenStarted(callbacks::CloudLoadEnd);
}

KICKVOLT_NATIVE(InappSuccess)(JNIEnv* /*java*/, jobject /*activity*/, jint pack) {
    whenStarted([pack] { callbacks::InappSuccess(pack); });
}

KICKVOLT_NATIVE(AdMobEnd)(JNIEnv* /*java*/, jobject /*activity*/) {
    whenStarted(callbacks::AdMobEnd);
}
