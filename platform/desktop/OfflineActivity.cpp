/*
 * Answers the game's calls to its activity from a table of functions, keyed by name and signature
 * together. The constructor fills the table, and call() looks up a key and runs what it finds. A
 * handler replies by its return value, through callbacks or with a panel. The chosen board and
 * achievement stay in the object between calls, so the call that opens one must come before the
 * call that submits to it.
 */
#include "desktop/OfflineActivity.h"

#include "desktop/LocalCloud.h"
#include "desktop/LocalRecords.h"
#include "desktop/LocalRivals.h"
#include "desktop/Panel.h"
#include "engine/Director.h"
#include "foundation/Callbacks.h"
#include "foundation/DataManager.h"

namespace kickvolt {

namespace {

constexpr Translated PurchaseTitle{"구매", "購入", "Purchase"};
constexpr Translated PurchaseText{
    "이 버전에는 스토어가 없어 요금이 청구되지 않습니다.\n벡셀 %d개를 무료로 받을까요?",
    "このバージョンにはストアがないため、料金はかかりません。\nベクセル%d個を無料で受け取りますか?",
    "There is no store here, and nothing is charged.\nTake %d Vexel for free?"};

constexpr Translated VideoTitle{"동영상 보상", "リワード動画", "Video reward"};
constexpr Translated VideoText{"이 버전에는 시청할 동영상이 없습니다.\n보상만 받을까요?",
                               "このバージョンには視聴できる動画がありません。\n報酬だけ受け取りますか?",
                               "There is no video to watch here.\nTake the reward anyway?"};

constexpr Translated RatingTitle{"감사합니다!", "ありがとう!", "Thank you!"};
constexpr Translated NoStorePage{"이 버전에는 스토어 페이지가 없습니다.",
                                 "このバージョンにはストアのページがありません。",
                                 "There is no store page to open here."};

constexpr Translated TwoPlayerTitle{"2인 대전", "2人対戦", "Two players"};
constexpr Translated TwoPlayerText{
    "2인 대전은 이미 들어 있습니다.\n다음 옵션으로 게임을 시작하세요.\n--mode two-player",
    "2人対戦はすでに入っています。\n次のオプションでゲームを起動してください。\n--mode two-player",
    "Two-player mode is already yours.\nStart the game with\n--mode two-player"};

// Gives the signature that ends a handler's key, from the type of its one argument. Any type
// without a specialization falls back to (I)V, so a new argument type needs its own line here.
template <class T> constexpr std::string_view SignatureTaking = "(I)V";
template <> constexpr std::string_view SignatureTaking<double> = "(D)V";
template <> constexpr std::string_view SignatureTaking<std::string_view> = "(Ljava/lang/String;)V";

// The index counts from 0 and the packs from 1: index 2 asks about pack 3 and reports pack 3.
// Cancel has no callback here, so it closes the panel and the game hears nothing.
void askToPurchase(int packIndex) {
    const int pack = packIndex + 1;
    showQuestion(PurchaseTitle.text(), format(PurchaseText.text(), DataManager::InAppVexel(pack)),
                 {cancelChoice(), okChoice([pack] { callbacks::InappSuccess(pack); })});
}

// Unlike a purchase, both answers report back: Cancel, which the back key also takes, sends 1, and
// OK sends VideoCompleted.
void askToCompleteVideo(int /*placement*/) {
    constexpr int VideoSkipped = 1;
    showQuestion(VideoTitle.text(), VideoText.text(),
                 {cancelChoice([] { callbacks::completeUnityAd(VideoSkipped); }),
                  okChoice([] { callbacks::completeUnityAd(callbacks::VideoCompleted); })});
}

} // namespace

OfflineActivity::OfflineActivity(const std::string& dataFolder) {
    offerRecords();
    offerSales();
    offerPages();
    // One handler serves all three names. It keeps its own copy of the folder's name, because the
    // parameter is a reference and the handlers outlive the constructor.
    for (const char* name : {"CloudTest", "FreeSave", "FreeLoad"})
        offer(name, [dataFolder] { askSaveOrLoad(dataFolder); });
    offer("exitGame", [] { director().quit(); });
}

std::optional<int> OfflineActivity::call(std::string_view name, std::string_view signature, const Argument& argument) {
    // The name "openInApp" with "(I)V" finds "openInApp(I)V"; the same name with another signature
    // finds nothing. An unknown method gives nullopt, which keeps it apart from a void method,
    // whose result is 0.
    const auto found = methods.find(std::string(name).append(signature));
    if (found == methods.end()) return std::nullopt;
    return found->second(argument);
}

void OfflineActivity::offer(std::string_view name, Callback method) {
    // The wrapper returns 0 so that void methods fit the table's one function type. Offering the
    // same name and signature again replaces the earlier handler.
    methods[std::string(name) + "()V"] = [method = std::move(method)](const Argument& /*none*/) {
        method();
        return 0;
    };
}

template <class T> void OfflineActivity::offer(std::string_view name, std::function<void(T)> method) {
    methods[std::string(name).append(SignatureTaking<T>)] = [method = std::move(method)](const Argument& argument) {
        // The argument must hold a T, as the signature in the key promises; std::get throws if it
        // holds another type.
        method(std::get<T>(argument));
        return 0;
    };
}

void OfflineActivity::offerRecords() {
    methods["isGPGSupported()Z"] = [](const Argument& /*none*/) { return 1; };
    // The handlers that capture this read the board at the time of the call, not of the offer.
    // They also tie the table to this object, which is why the class cannot be copied.
    methods["collectScore()I"] = [this](const Argument& /*none*/) { return bestScore(board); };
    offer<int>("openLeaderboard", [this](int number) { board = static_cast<Board>(number); });
    offer<int>("submitScoreToLeaderboard", [this](int score) { recordScore(board, score); });
    offer("requestScoreFromLeaderboard", callbacks::callCppCallback);
    offer("openLeaderboardUI", showBoards);

    offer<int>("openAchievement", [this](int id) { achievement = id; });
    // The argument plays no part: the achievement is the one that openAchievement named last, or 0
    // before any such call.
    offer<int>("updateAchievement", [this](int /*alwaysComplete*/) { recordAchievement(achievement); });
    offer("showAchievements", showAchievements);

    offer<double>("submitPVPData", [this](double number) {
        // Recorded before the answer, because sendOwnStanding() works out the rank from the
        // recorded numbers.
        recordPackedNumber(board, number);
        // An answer to the kit as well could set the exchange back a step.
        if (board == PVPTeamBoard) sendOwnStanding();
    });
    offer("loadPVPData", sendRival);
}

void OfflineActivity::offerSales() {
    offer<int>("openInApp", askToPurchase);
    offer<int>("unityadcanshow", [](int /*placement*/) { callbacks::canShow(1); });
    offer<int>("unityadstart", askToCompleteVideo);
    offer("JniopenAdmob", callbacks::AdMobEnd);
    // No purchase is ever left unfinished, and nobody has an offer to show.
    for (const char* name : {"CallInApp", "TNKAD"}) offer(name, [] {});
}

void OfflineActivity::offerPages() {
    offer("loadRate", [] { showNotice(RatingTitle.text(), NoStorePage.text()); });
    offer("loadPaid", [] { showNotice(TwoPlayerTitle.text(), TwoPlayerText.text()); });
    offer("loadMoreGames", [] { showNotice("Kickvolt", NoStorePage.text()); });
    offer<std::string_view>("share", [](std::string_view text) { showNotice("Kickvolt", text); });
    // The game shows its news in the engine's own web view.
    for (const char* name : {"preloadWebview", "loadWebview", "exitWebview"}) offer(name, [] {});
}

} // namespace kickvolt
