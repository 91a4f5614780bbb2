/*
 * Shows a news page over the title and pays a timed reward for opening it. createWebview builds
 * the hidden overlay, and CheckReward decides whether a reward is due and hangs up the badge.
 * openWebview then pays and starts the next wait. The nodes are held weakly, since the host owns
 * them and they vanish with it, while rewardDue and the stored time outlive them.
 */
#include "frontend/WebviewManager.h"

#include "engine/Host.h"
#include "engine/Numbers.h"
#include "engine/Services.h"
#include "foundation/DataManager.h"
#include "widgets/Layout.h"

#include <cmath>

namespace kickvolt {

namespace {

constexpr int OverlayZ = 2000;
constexpr int RewardInVexel = 1;
constexpr double SecondsBetweenRewards = 36000;

constexpr Translated LoadFailure{"페이지를 불러올 수 없습니다.", "ページを読み込めませんでした。",
                                 "The page could not be loaded."};

double now() {
    return std::floor(wallClock());
}

void armReward() {
    // The time is stored as text in whole seconds: at 1000 it becomes "37000.000000".
    keys::MoreRewardTime.set(format("%f", now() + SecondsBetweenRewards));
}

/// A text that is no finite number counts as long ago.
double rewardTime() {
    const double seconds = parseNumber<double>(keys::MoreRewardTime.get()).value_or(0);
    // A stored NaN or positive infinity would never compare as reached, and the reward would never
    // fall due again.
    return std::isfinite(seconds) ? seconds : 0;
}

} // namespace

WebviewManager& WebviewManager::get_instance() {
    return services().get<WebviewManager>();
}

void WebviewManager::releaseinstance() {
    services().release<WebviewManager>();
}

void WebviewManager::createWebview(Node& host) {
    const auto [width, height] = canvasSize();
    const auto layer = host.add(makeLayer(), OverlayZ);
    layer->setVisible(false);
    overlay = layer;

    // A button that does nothing, or taps on the bar would reach the title's buttons beneath it.
    const auto blackBar = placed(makeButton({"webview/blackbar.png"}), {{0, height}, Anchor::TopLeft});
    // Stretches the picture across the whole canvas: one 640 wide on a canvas of 1280 is scaled by
    // 2. Its height stays.
    blackBar->setScale({width / blackBar->size().width, 1});
    layer->add(makeMenu({blackBar}));

    const auto closeItem =
        makeButton({"webview/button_x.png", "webview/button_x_pushed.png"}, [this] { CloseWebview(); });
    layer->add(makeMenu({placed(closeItem, {{width, height}, Anchor::TopRight})}));

    // The page leaves the height of the close button free at the top. With a canvas 720 high and a
    // button of 60, it gets 660.
    const auto view = layer->add(makeWebView({.size = {width, height - closeItem->size().height},
                                              .font = std::string(DataManager::getFont()),
                                              .failureText = std::string(LoadFailure.text())}));
    view->load(pageAddress());
    webView = view;
}

std::string WebviewManager::pageAddress() const {
    if (newsHost.empty()) return fileAddress(findAsset(localised("news/whatsnew.html")));
    // A host that names its own scheme keeps it, which allows a plain local server. Any other gets
    // https.
    const bool hasScheme = newsHost.find("://") != std::string::npos;
    return (hasScheme ? "" : "https://") + newsHost + "/popup/andwhatsnew.html";
}

void WebviewManager::openWebview() {
    // Needs the overlay of a living host, so createWebview must have run for the present title.
    webView.lock()->reload();
    overlay.lock()->setVisible(true);
    if (!rewardDue) return;
    DataManager::addVexel(RewardInVexel);
    // Clears rewardDue, so opening the page again pays nothing until CheckReward finds the next
    // reward due.
    RemoveReward();
}

void WebviewManager::CloseWebview() {
    if (!webOpen()) return;
    overlay.lock()->setVisible(false);
    // Goes back to the first page, or the next opening would show wherever the player had browsed
    // to.
    webView.lock()->load(pageAddress());
}

bool WebviewManager::webOpen() const {
    const Shared<Layer> layer = overlay.lock();
    return layer && layer->isVisible();
}

void WebviewManager::CheckReward(Node& host, Vec2 position, int z) {
    // The first check only starts the wait, so a new player's first reward comes 36000 seconds
    // later and not at once.
    if (!keys::isMoreReward.get()) {
        keys::isMoreReward.set(true);
        armReward();
    }
    rewardDue = rewardTime() <= now();
    if (!rewardDue) return;
    const auto badge = host.add(makeSprite("ui/moregame_reward.png"), standingOnCanvas(position, z));
    badge->run(bobbing({0, 10}));
    rewardBadge = badge;
}

void WebviewManager::RemoveReward() {
    // Without a due reward this must do nothing, or each call would push the next one further
    // away.
    if (!rewardDue) return;
    if (const Shared<Sprite> badge = rewardBadge.lock()) badge->remove();
    armReward();
    rewardDue = false;
}

void WebviewManager::showBadge(bool isShown) const {
    if (const Shared<Sprite> badge = rewardBadge.lock()) badge->setVisible(isShown);
}

} // namespace kickvolt
