// Stands in for the start-up code of an app: makes the Engine, enters libkickvolt.so and runs its frames.

#include "android/Entry.h"
#include "engine/Engine.h"
#include "foundation/Activity.h"
#include "foundation/CloudKeyManager.h"
#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"
#include "foundation/PVPManager.h"

#include <jni.h>

using namespace kickvolt;

namespace {

using Game = GameSharing;

// Empty until Java_BridgeTest_start() fills it, so that loading the library makes no engine by
// itself.
std::optional<Engine> runningEngine;

/// By the names that the Java test uses.
const std::map<std::string, Callback, std::less<>> Requests{
    {"score", [] { Game::SubmitScore(315, StatSumBoard); }},
    {"boards", [] { Game::ShowLeaderboards(CampaignBoard); }},
    {"fetchScore", [] { Game::RequestCurrentScoreFromLeaderboard(CampaignBoard, Game::ExitGame); }},
    {"unlock", [] { Game::UnlockAchivement(7); }},
    {"achievements", Game::ShowAchievementsUI},
    {"submitTeam", [] { Game::SubmitPVPData(1'255'000'000'255'255'296.0, PVPKitBoard); }},
    {"findRival", [] { Game::LoadPVPData(PVPTeamBoard); }},
    {"buy", [] { Game::InApp(3); }},
    {"settle", Game::CheckInApp},
    {"cloudSave", Game::CloudSave},
    {"cloudLoad", Game::CloudLoad},
    {"freeSave", Game::SaveFreeData},
    {"freeLoad", Game::LoadFreeData},
    {"offer", Game::TNKAD},
    {"interstitial", Game::AdMob},
    {"checkVideo", Game::CheckRewardedVideo},
    {"video", Game::StartRewardedVideo},
    {"rate", Game::ShowRate},
    {"paid", Game::ShowPaid},
    {"more", Game::ShowMoreGames},
    {"share", Game::ShowSNS},
    {"preloadPage", Game::LoadWebview},
    {"openPage", Game::OpenWebview},
    {"closePage", Game::ExitWebview},
    {"exit", Game::ExitGame},
    {"missingThenExit",
     [] {
         // Exits only if the call reports failure. The exit is thus the sign that a missing method
         // was noticed and that the program went on after it.
         if (!callActivity("noSuchMethod", "()V")) Game::ExitGame();
     }},
};

/// Java reads the answer as bytes, so that a fault in the library's own conversion cannot cancel out.
jbyteArray bytesOf(JNIEnv& java, const std::string& text) {
    // A Java array carries its own length, so the text needs no terminator and may even hold zero
    // bytes. The array is a local reference, valid until the native method returns to Java.
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = java.NewByteArray(size);
    java.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return bytes;
}

} // namespace

extern "C" {

// Comes before the other calls, since they work on the engine made here. The engine, with a new
// store, is in place before the DataManager and the application are touched. Another start
// replaces the engine. The result is the depth of the surface format that the application asks
// for.
JNIEXPORT jint JNICALL Java_BridgeTest_start(JNIEnv* /*java*/, jclass /*test*/) {
    runningEngine.emplace(EngineSettings{}, std::make_unique<Store>());
    DataManager::get_instance().rewardContext = RewardContextTitle;
    return createApplication().surfaceFormat().depth;
}

// Runs a single frame, so the test decides how many frames pass between a request and a look at
// the state.
JNIEXPORT void JNICALL Java_BridgeTest_frame(JNIEnv* /*java*/, jclass /*test*/) {
    Engine::current().runFrame();
}

// The name must be a key of Requests, as at() throws for any other. The letters are borrowed from
// the Java string, so they are released only after the lookup has used them.
JNIEXPORT void JNICALL Java_BridgeTest_request(JNIEnv* java, jclass /*test*/, jstring name) {
    const char* letters = java->GetStringUTFChars(name, nullptr);
    Requests.at(letters)();
    java->ReleaseStringUTFChars(name, letters);
}

// Writes the state that the activity's answers can change as one line of text. The player appears
// as name#rank, and the enemy as name#rank,data,data2. The flags are turned into int, so they read
// as 0 or 1. The test depends on the names and order of these fields, so a change here needs one
// there.
JNIEXPORT jbyteArray JNICALL Java_BridgeTest_state(JNIEnv* java, jclass /*test*/) {
    const s_PVPData& mine = PVPManager::getInstance().myData;
    const s_PVPData& enemy = PVPManager::getInstance().enemyData;
    return bytesOf(*java, format("boards=%d paused=%d vexel=%d video=%d loaded=%d score=%d me=%s#%d enemy=%s#%d,%d,%d",
                                 int{Game::IsGPGAvailable()}, int{director().isPaused()}, DataManager::getVexel(),
                                 int{DataManager::get_instance().adCanShow},
                                 int{CloudKeyManager::getInstance().isLoadEnd}, Game::getInstance().localPlayerScore,
                                 mine.name, mine.rank, enemy.name, enemy.rank, enemy.data, enemy.data2));
}

} // extern "C"
