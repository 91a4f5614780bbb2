#pragma once

#include "engine/Menu.h"
#include "engine/WebView.h"
#include "foundation/Prelude.h"

namespace kickvolt {

/// The title's what's-new overlay, and the Vexel that a look at it earns every ten hours.
/// Its nodes belong to the title that they were built on.
class WebviewManager {
public:
    static WebviewManager& get_instance();
    static void releaseinstance();

    /// Such as "news.example" or "http://localhost:8080". While it is empty, the page is the bundled one.
    std::string newsHost;

    /// Builds the overlay, hidden.
    void createWebview(Node& host);
    /// Pays the reward if it is due.
    void openWebview();
    void CloseWebview();
    bool webOpen() const;

    /// Shows the badge if the reward is due. It only ever falls due here.
    void CheckReward(Node& host, Vec2 position, int z);
    void RemoveReward();
    /// Has no effect while no reward is due.
    void showBadge(bool isShown) const;

private:
    std::string pageAddress() const;

    Weak<Layer> overlay;
    Weak<WebView> webView;
    Weak<Sprite> rewardBadge;
    bool rewardDue = false;
};

} // namespace kickvolt
