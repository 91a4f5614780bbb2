/*
 * Turns HTML bytes into a flat list of coloured boxes and words. The layout library litehtml
 * parses the page and calls back into a recorder, which measures text with the one font and
 * appends marks for what is drawn. The style sheet must be loaded before the document is created,
 * and the document rendered before its size is read or it is drawn. The first mark is the paper,
 * which exists before any drawing and gets its size at the end.
 */
#include "Typesetter.h"

#include "engine/Utf8.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An element with no display rule here, such as a span, is laid out inline, which is the CSS
// default.
constexpr const char* DefaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, blockquote, hr, center, form, figure,
header, footer, main, nav, section, article, aside { display: block }
head, title, meta, link, style, script, template { display: none }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote { margin: 1em 0 }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3, h4, h5, h6 { font-size: 1.17em; margin: 1em 0 }
ul, ol, dd, blockquote { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
br, img { display: inline-block }
pre { white-space: pre }
center, th { text-align: center }
small { font-size: 0.83em }
u { text-decoration: underline }
hr { margin: 0.5em 0; border-top: 1px solid gray }
table { display: table; border-spacing: 2px }
thead, tbody, tfoot { display: table-row-group; vertical-align: middle }
tr { display: table-row; vertical-align: inherit }
td, th { display: table-cell; vertical-align: inherit; padding: 1px }
)";

// What a page may ask the game to draw.
constexpr std::size_t MostMarks = 20'000;
// Counted in decoded characters, not bytes. The rest of a longer word is not drawn, though
// text_width() still measures all of it.
constexpr std::size_t LongestWord = 120;
constexpr int LargestFont = 120;
// The widest paper, in window widths: with a window 400 wide, a page laid out 3000 wide gets paper
// of 1600.
constexpr float MostShrinking = 4;

Shade shadeOf(const litehtml::web_color& color) {
    return {{color.red, color.green, color.blue}, color.alpha};
}

Rect rectOf(const litehtml::position& box) {
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

// Rounds to the nearest whole number, with halves going away from zero: 2.5 becomes 3.
int whole(float length) {
    return static_cast<int>(std::lround(length));
}

/// Answers the layout library's questions, and notes what it draws.
class Recorder final : public litehtml::document_container {
public:
    Recorder(Font& pageFont, Size windowSize) : font(pageFont), window(windowSize) {}

    // Mark 0 is the paper: white until an opaque root background recolours it, and without a size
    // until typeset() sets one. Both reach it by index, so it must stay first.
    Page page{{.box = {}, .shade = {White}}};

private:
    using Handle = litehtml::uint_ptr;

    struct TextStyle {
        float size;
        bool underlined;
    };

    // The handle is the position in `styles` plus one, so the first font gets 1 and the users of a
    // handle subtract one. Entries are not removed, so a handle stays good for the life of the
    // recorder.
    Handle create_font(const char* /*face*/, int size, int /*weight*/, litehtml::font_style /*italic*/,
                       unsigned decoration, litehtml::font_metrics* metrics) override {
        const auto em = static_cast<float>(std::clamp(size, 1, LargestFont));
        metrics->height = whole(em * Font::LineHeight);
        metrics->descent = whole(em * Font::Descent);
        // Subtracting the rounded values, instead of rounding a third, makes ascent and descent
        // add up to the height exactly.
        metrics->ascent = metrics->height - metrics->descent;
        metrics->x_height = whole(em / 2);
        styles.push_back({em, (decoration & litehtml::font_decoration_underline) != 0});
        return styles.size();
    }

    int text_width(const char* text, Handle style) override {
        return whole(font.measure(decodeUtf8(text), styles.at(style - 1).size).width);
    }

    void draw_text(Handle /*target*/, const char* text, Handle style, litehtml::web_color color,
                   const litehtml::position& at) override {
        const auto [size, underlined] = styles.at(style - 1);
        const Rect box = rectOf(at);
        // Comes before the test for a blank word, so that the line runs on beneath the spaces
        // between underlined words.
        if (underlined) fill({box.x, box.top() - 2, box.width, 1}, color);
        std::u32string word = decodeUtf8(text).substr(0, LongestWord);
        // Line breaks, tabs and other control characters go. A word that is then empty or all
        // spaces adds no mark.
        std::erase_if(word, [](char32_t character) { return character < ' '; });
        if (word.find_first_not_of(U' ') != std::u32string::npos) add({box, shadeOf(color), size, encodeUtf8(word)});
    }

    void draw_background(Handle /*target*/, const litehtml::background_paint& paint) override {
        // An opaque root colour goes to the paper itself, which may be larger than the root's box.
        // A translucent one is laid over the white paper as an ordinary box.
        if (paint.is_root && paint.color.alpha == Opaque)
            page[0].shade = shadeOf(paint.color);
        else
            fill(rectOf(paint.clip_box), paint.color);
    }

    void draw_borders(Handle /*target*/, const litehtml::borders& borders, const litehtml::position& at,
                      bool /*root*/) override {
        const auto side = [this](const litehtml::border& border, const litehtml::position& strip) {
            // Relies on litehtml listing none and hidden before the visible styles. Dotted, dashed
            // and the others are all filled as solid strips.
            if (border.style > litehtml::border_style_hidden) fill(rectOf(strip), border.color);
        };
        // The strips overlap at the corners. Those on the far sides are measured back from the
        // edge: a box at x 10, 100 wide, with a right border of 3, has that strip at 107.
        side(borders.top, {at.x, at.y, at.width, borders.top.width});
        side(borders.bottom, {at.x, at.bottom() - borders.bottom.width, at.width, borders.bottom.width});
        side(borders.left, {at.x, at.y, borders.left.width, at.height});
        side(borders.right, {at.right() - borders.right.width, at.y, borders.right.width, at.height});
    }

    // The kind of marker is ignored: whatever litehtml asks for here becomes a filled rectangle.
    void draw_list_marker(Handle /*target*/, const litehtml::list_marker& marker) override {
        fill(rectOf(marker.pos), marker.color);
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, whole(window.width), whole(window.height)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = whole(window.width);
        media.height = media.device_height = whole(window.height);
    }

    // CSS has 96 pixels to 72 points, so 12 points become 16 pixels.
    int pt_to_px(int points) const override { return whole(static_cast<float>(points) * 4 / 3); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Pictures, links and outside style sheets are not followed, and nothing is clipped or pointed at.
    void delete_font(Handle) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    // Null leaves litehtml to make its own element for the tag.
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    // Boxes without area and wholly transparent colours are dropped here, so they use up none of
    // the allowed marks.
    void fill(Rect box, const litehtml::web_color& color) {
        if (box.width > 0 && box.height > 0 && color.alpha != Transparent) add({box, shadeOf(color)});
    }

    // Once there are 20,000 marks, the paper included, later ones are dropped without an error, so
    // a huge page loses what is drawn last.
    void add(PageMark mark) {
        if (page.size() < MostMarks) page.push_back(std::move(mark));
    }

    Font& font;
    Size window;
    std::vector<TextStyle> styles;
};

} // namespace

Page typeset(std::string_view html, Font& font, Size window) {
    std::u32string characters = decodeUtf8(html);
    // The text is handed over as a C string, so a NUL left in it would end the page there.
    std::erase(characters, U'\0');

    litehtml::context context;
    context.load_master_stylesheet(DefaultStyles);
    Recorder recorder(font, window);
    // The document calls the recorder up to its own destruction, when it gives back its fonts, so
    // the recorder is declared first and outlives it.
    const auto document = litehtml::document::createFromUTF8(encodeUtf8(characters).c_str(), &recorder, &context);
    document->render(whole(window.width));
    // The clip spans the whole document, so that what lies below the window is recorded too.
    const litehtml::position all{0, 0, document->width(), document->height()};
    document->draw(0, 0, 0, &all);

    const Rect extent = rectOf(all);
    // With a window of 400 by 300, a page of 1000 by 250 gets paper of 1000 by 300. The clamp
    // needs a window width that is not negative.
    recorder.page[0].box = {0, 0, std::clamp(extent.width, window.width, MostShrinking * window.width),
                            std::max(extent.height, window.height)};
    // The move is spelled out because returning a member of a local object would otherwise copy
    // it.
    return std::move(recorder.page);
}

} // namespace engine
