/*
 * Turns the game's requests for boards, achievements, purchases, ads and web pages into calls of
 * named activity methods, each with the JNI signature that fits its argument. Requests that need
 * the game services go through a query for them first, whose result is dropped. Board requests
 * take two steps: one call names the board and the next acts on it, so no other board may be
 * opened in between. What must outlast a call, such as the callbacks and the ad's pause, is kept
 * in the one instance that the services hold.
 */
#include "foundation/GameSharing.h"

#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Services.h"
#include "foundation/Activity.h"

#include <utility>

namespace kickvolt {

namespace {

constexpr int FullProgress = 100;
constexpr int RewardedVideoPlacement = 4;
constexpr std::string_view ShareText = "Kickvolt\n" KICKVOLT_SHARE_LINK "\n#Kickvolt";

void send(std::string_view method) {
    callActivity(method, "()V");
}

void send(std::string_view method, int number) {
    callActivity(method, "(I)V", number);
}

/// The activity expects to be asked for its game services before most requests. Its answer stops none.
template <class... Arguments> void askThenSend(std::string_view method, Arguments... arguments) {
    GameSharing::IsGPGAvailable();
    send(method, arguments...);
}

/// Chooses the board for the call that follows.
void openBoard(Board board) {
    askThenSend("openLeaderboard", board);
}

} // namespace

GameSharing& GameSharing::getInstance() {
    return services().get<GameSharing>();
}

bool GameSharing::IsGPGAvailable() {
    // An empty result counts as no, just as a zero does.
    return callActivity("isGPGSupported", "()Z").value_or(0) != 0;
}

void GameSharing::ExitGame() {
    send("exitGame");
}

void GameSharing::SubmitScore(int score, Board board) {
    openBoard(board);
    send("submitScoreToLeaderboard", score);
}

void GameSharing::ShowLeaderboards(Board board) {
    openBoard(board);
    send("openLeaderboardUI");
}

void GameSharing::RequestCurrentScoreFromLeaderboard(Board /*board*/, Callback callback) {
    askThenSend("requestScoreFromLeaderboard");
    getInstance().requestIsBeingProcessed = true;
    // An empty callback leaves the earlier one in place.
    if (callback) getInstance().requestCallback = std::move(callback);
}

void GameSharing::UnlockAchivement(int id) {
    askThenSend("openAchievement", id);
    // This call carries no id, so it must directly follow the one that names the achievement.
    send("updateAchievement", FullProgress);
}

void GameSharing::ShowAchievementsUI() {
    askThenSend("showAchievements");
}

void GameSharing::SubmitPVPData(double value, Board board) {
    openBoard(board);
    // Called directly because `send` takes only an int, which is too narrow for a packed team or
    // kit number of 19 digits.
    callActivity("submitPVPData", "(D)V", value);
}

void GameSharing::LoadPVPData(Board board) {
    openBoard(board);
    send("loadPVPData");
}

void GameSharing::InApp(int pack) {
    // Packs count from 1 here but from 0 in the activity, so pack 3 is sent as 2.
    send("openInApp", pack - 1);
}

void GameSharing::CheckInApp() {
    askThenSend("CallInApp");
}

void GameSharing::CloudSave() {
    askThenSend("CloudTest");
}

void GameSharing::CloudLoad() {
    askThenSend("CloudTest");
}

void GameSharing::SaveFreeData() {
    askThenSend("FreeSave");
}

void GameSharing::LoadFreeData() {
    askThenSend("FreeLoad");
}

void GameSharing::TNKAD() {
    send("TNKAD");
}

bool GameSharing::AdMob() {
    // Pausing waits until the request got through, since without an ad there would be no ad's end
    // to resume the director.
    if (!callActivity("JniopenAdmob", "()V")) return false;
    getInstance().isPausedForAd = true;
    director().pause();
    return true;
}

void GameSharing::endAdPause() {
    // The flag is cleared as it is read, so a second call resumes nothing.
    if (std::exchange(getInstance().isPausedForAd, false)) director().resume();
}

void GameSharing::CheckRewardedVideo() {
    send("unityadcanshow", RewardedVideoPlacement);
}

void GameSharing::StartRewardedVideo() {
    send("unityadstart", RewardedVideoPlacement);
}

void GameSharing::ShowRate() {
    askThenSend("loadRate");
}

void GameSharing::ShowPaid() {
    askThenSend("loadPaid");
}

void GameSharing::ShowMoreGames() {
    askThenSend("loadMoreGames");
}

void GameSharing::ShowSNS() {
    IsGPGAvailable();
    callActivity("share", "(Ljava/lang/String;)V", ShareText);
}

void GameSharing::LoadWebview() {
    askThenSend("preloadWebview");
}

void GameSharing::OpenWebview() {
    askThenSend("loadWebview");
}

void GameSharing::ExitWebview() {
    askThenSend("exitWebview");
}

void GameSharing::SetErrorHandler(Callback callback) {
    // Unlike a score request's callback, an empty handler does replace the earlier one.
    getInstance().errorHandler = std::move(callback);
}

void GameSharing::ActivateStdErrorHandler() {
    SetErrorHandler(playGamesErrorHandler);
}

void GameSharing::playGamesErrorHandler() {
    showMessage("Error", "A problem with Google Play Games was encountered.");
}

} // namespace kickvolt
