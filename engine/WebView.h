#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

struct WebViewStyle {
    Size size;
    /// The TrueType asset that pages are set in.
    std::string font;
    /// Shown in place of a page that cannot be loaded.
    std::string failureText = "The page could not be loaded.";
};

/// Shows a page from an http, https or file address, laid out to the view's width, and scrolls it by drag
/// and wheel. It runs no scripts and never delays a frame. While it is visible it blocks the touches on it.
/// It is anchored at its lower left corner.
class WebView : public Node {
public:
    enum class State { Loading, Shown, Failed };

    explicit WebView(WebViewStyle viewStyle);
    ~WebView() override;

    /// Starts at the top of that page. Nothing is fetched until the view is visible on stage.
    void load(std::string address);
    void reload();

    State state() const;

    Claim onTouchBegan(const Touch& touch) override;

private:
    WebViewStyle style;
    std::string pageAddress;
};

Shared<WebView> makeWebView(WebViewStyle style);

} // namespace engine
