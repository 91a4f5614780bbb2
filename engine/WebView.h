#pragma once

#include "engine/Font.h"
#include "engine/Node.h"
#include "engine/PageRequest.h"

#include <string>

namespace engine {

struct WebViewStyle {
    Size size;
    /// The TrueType asset that pages are set in.
    std::string font;
    /// Shown in place of a page that cannot be loaded.
    std::string failureText = "The page could not be loaded.";
};

/// Shows a page from an http, https or file address, and scrolls it by drag and wheel. It never delays a frame.
/// While it is visible it blocks the touches on it. It is anchored at its lower left corner.
///
/// A page is laid out 800 pixels wide and scaled to fit. Only its own text and styles are shown: no script runs,
/// and no picture, style sheet or link is followed.
class WebView : public Node {
public:
    enum class State { Loading, Shown, Failed };

    explicit WebView(WebViewStyle viewStyle);

    /// Starts at the top of that page. Nothing is fetched until the view is visible on stage.
    void load(std::string address);
    void reload() { load(pageAddress); }

    State state() const { return status; }

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;

protected:
    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade) override;

private:
    void whileLoading();
    void show(Page loaded);
    Page failurePage() const;
    /// The view's units for each of the page's pixels.
    float zoom() const;
    void scrollBy(float units);

    WebViewStyle style;
    Shared<Font> font;
    std::string pageAddress;
    std::optional<PageRequest> request;
    State status = State::Loading;
    Page page;
    /// For each word that is in view, by its place in `page`.
    std::map<std::size_t, TextImage> words;
    float scrolled = 0; ///< The page's pixels above the view.
};

Shared<WebView> makeWebView(WebViewStyle style);

/// The address of a local file, whatever characters its absolute path holds.
std::string fileAddress(std::string_view file);

} // namespace engine
