#include "engine/WebView.h"

namespace engine {

WebView::WebView(WebViewStyle viewStyle) : style(std::move(viewStyle)) {
    setSize(style.size);
}

WebView::~WebView() = default;

void WebView::load(std::string address) {
    pageAddress = std::move(address);
}

void WebView::reload() {
    load(pageAddress);
}

WebView::State WebView::state() const {
    return State::Failed;
}

Claim WebView::onTouchBegan(const Touch& touch) {
    return covers(touch.location) ? Claim::Swallow : Claim::Ignore;
}

Shared<WebView> makeWebView(WebViewStyle style) {
    return std::make_shared<WebView>(std::move(style));
}

} // namespace engine
