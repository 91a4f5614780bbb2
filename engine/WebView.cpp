/*
 * Shows a loaded page as a list of marks, of which the first is the paper and the rest are boxes
 * or words. Loading runs as a scheduled step that starts the request, polls it and then swaps in
 * either the page or a failure notice made of the same marks. Drawing, scrolling and zooming share
 * `scrolled`, which is in the page's pixels, while touches and the wheel arrive in other units and
 * are converted.
 */
#include "engine/WebView.h"

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Host.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr float PageWidth = 800;
constexpr float UnitsPerNotch = 80;

// Limits on one frame's work, whatever the page holds.
constexpr int MostMarksInView = 1500;
constexpr int MostNewWords = 40;

bool isSeen(const Node* node) {
    return !node || (node->isVisible() && isSeen(node->parent()));
}

/// How much of a page a view of that size shows.
Size windowOn(Size view) {
    return {PageWidth, PageWidth * view.height / view.width};
}

bool isInRealTime() {
    return Engine::current().inRealTime;
}

} // namespace

// `font` reads the member `style`, not the moved-from parameter, so `style` must stay declared
// before it.
WebView::WebView(WebViewStyle viewStyle) : style(std::move(viewStyle)), font(Font::get(style.font)) {
    setSize(style.size);
    traits.clipsChildren = true;
}

// The address comes by value, which lets `reload` pass `pageAddress` itself.
void WebView::load(std::string address) {
    pageAddress = std::move(address);
    request.reset();
    status = State::Loading;
    show({});
    schedule(&WebView::whileLoading);
}

Claim WebView::onTouchBegan(const Touch& touch) {
    return covers(touch.location) ? Claim::Swallow : Claim::Ignore;
}

void WebView::onTouchMoved(const Touch& touch) {
    const Transform toView = toCanvas().inverse();
    scrollBy(toView.apply(touch.location).y - toView.apply(touch.previous).y);
}

bool WebView::onWheel(Vec2 location, float notches) {
    if (!covers(location)) return false;
    scrollBy(-notches * UnitsPerNotch);
    return true;
}

void WebView::draw(Renderer& renderer, const Transform& toCanvas, Shade shade) {
    renderer.draw(
        {.area = Rect::of(size()), .toCanvas = toCanvas, .shade = page.empty() ? shade : page[0].shade * shade});

    // Page boxes count downwards, so a mark's lower edge lies at minus its `top()`. At zoom 0.5
    // with 100 pixels scrolled away, a box at y 100 and 20 high starts 10 units below the view's
    // top and so touches it.
    const Transform pageToCanvas = toCanvas * Transform::onto({0, size().height + scrolled * zoom(), zoom(), zoom()});
    const Rect view{0, scrolled, size().width / zoom(), size().height / zoom()};
    std::erase_if(words, [&](const auto& word) { return !page[word.first].box.intersects(view); });
    // Counted after the erasure above. In real time 40 words at most are set in a frame, and the
    // others follow in later frames; otherwise the allowance covers every mark that can be drawn.
    const std::size_t mostWords = words.size() + (isInRealTime() ? MostNewWords : MostMarksInView);
    int drawn = 0;
    for (std::size_t i = 1; i < page.size() && drawn < MostMarksInView; ++i) {
        const auto& [box, color, fontSize, text] = page[i];
        if (!box.intersects(view)) continue;
        ++drawn;
        const Transform markToCanvas = pageToCanvas * Transform{.origin = {box.x, -box.top()}};
        if (text.empty()) {
            renderer.draw({.area = {0, 0, box.width, box.height}, .toCanvas = markToCanvas, .shade = color * shade});
            continue;
        }
        if (!words.contains(i) && words.size() < mostWords) words.try_emplace(i, font, fontSize, decodeUtf8(text));
        if (words.contains(i)) words.at(i).draw(renderer, markToCanvas, color * shade);
    }
}

void WebView::whileLoading() {
    // Only the start waits for the view to be seen. A request under way is polled even while the
    // view is hidden.
    if (!request && !isSeen(this)) return;
    if (!request) request.emplace(pageAddress, findAsset(style.font), windowOn(size()));
    std::optional<Page> loaded = request->poll(!isInRealTime());
    if (!loaded) return;
    unschedule(&WebView::whileLoading);
    request.reset();
    status = loaded->empty() ? State::Failed : State::Shown;
    show(loaded->empty() ? failurePage() : std::move(*loaded));
}

void WebView::show(Page loaded) {
    page = std::move(loaded);
    // The images are keyed by place in the old page, so they must go with it.
    words.clear();
    scrolled = 0;
}

Page WebView::failurePage() const {
    constexpr float FontSize = 22;
    constexpr Color Grey{96, 96, 96};
    const Size paper = windowOn(size());
    const Size message = font->measure(decodeUtf8(style.failureText), FontSize);
    const Vec2 corner = paper.centre() - message.centre();
    // The paper is exactly as large as the view shows, which leaves nothing to scroll.
    return {{Rect::of(paper), {White}},
            {{corner.x, corner.y, message.width, message.height}, {Grey}, FontSize, style.failureText}};
}

float WebView::zoom() const {
    return size().width / (page.empty() ? PageWidth : page[0].box.width);
}

void WebView::scrollBy(float units) {
    // A page 2000 high in a view 300 high at zoom 0.5 shows 600 pixels and scrolls by 1400 at
    // most. A shorter page gives a negative number, which is raised to 0 because `std::clamp`
    // needs ordered limits.
    const float hidden = page.empty() ? 0 : page[0].box.height - size().height / zoom();
    scrolled = std::clamp(scrolled + units / zoom(), 0.0f, std::max(hidden, 0.0f));
}

Shared<WebView> makeWebView(WebViewStyle style) {
    return std::make_shared<WebView>(std::move(style));
}

std::string fileAddress(std::string_view file) {
    std::string address = "file://";
    // `std::isalnum` is undefined for negative values, hence the unsigned bytes. A space becomes
    // %20.
    for (const unsigned char byte : file)
        address += std::isalnum(byte) || byte == '/' ? std::string(1, static_cast<char>(byte)) : format("%%%02X", byte);
    return address;
}

} // namespace engine
