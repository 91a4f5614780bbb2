/*
 * Keeps two strings, what is typed and what an input method is still composing, and shows them
 * joined in a label whose children are the caret and the underline. A change to either string ends
 * in `refresh`, which lays out all three again. A tap takes the input focus and schedules a tick,
 * which blinks the caret and ends the editing once the focus is gone. Together the two strings
 * never exceed the style's `maxLength`.
 */
#include "engine/EditBox.h"

#include "engine/Font.h"
#include "engine/Layer.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr float Padding = 10;
constexpr float StrokeWidth = 2;
constexpr int CaretBlinkFrames = FramesPerSecond / 2;

bool isControl(char32_t character) {
    return character < ' ' || (character >= 0x7F && character < 0xA0);
}

/// The four cuts along one side of a box whose picture is `natural` long.
std::array<float, 4> cutsOf(float length, float natural) {
    // A corner is a third of the picture, but at most half the box. A picture 90 long gives 0, 30,
    // 170, 200 on a box of 200, and 0, 20, 20, 40 on a box of 40, where no middle is left.
    const float corner = std::min(natural / 3, length / 2);
    return {0, corner, length - corner, length};
}

} // namespace

EditBox::EditBox(EditBoxStyle boxStyle) : style(std::move(boxStyle)), background(textures().get(style.background)) {
    setAnchor(Anchor::Centre);
    setSize(style.size);
    label = add(makeLabel("", style.font, style.fontSize), {{Padding, style.size.height / 2}, Anchor::Left});
    caret = label->add(std::make_shared<ColorLayer>(White));
    caret->setSize({StrokeWidth, style.fontSize});
    underline = label->add(std::make_shared<ColorLayer>(White));
    refresh();
}

std::string EditBox::text() const {
    return encodeUtf8(typed + composing);
}

bool EditBox::isEditing() const {
    return input().focus().get() == this;
}

void EditBox::insertText(std::string_view text) {
    // Measured against `typed` alone, because this text replaces the composition instead of
    // following it.
    typed += admit(text);
    composeText("");
}

void EditBox::composeText(std::string_view text) {
    composing = admit(text);
    refresh();
}

void EditBox::eraseBackward() {
    // While it composes, the input method answers this key itself.
    if (composing.empty() && !typed.empty()) typed.pop_back();
    refresh();
}

Rect EditBox::textArea() const {
    return toCanvas().bounds(Rect::of(size()));
}

Claim EditBox::onTouchBegan(const Touch& touch) {
    return covers(touch.location) ? Claim::Swallow : Claim::Ignore;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!covers(touch.location)) return;
    keepComposition();
    input().setFocus(std::static_pointer_cast<EditBox>(shared_from_this()));
    schedule(&EditBox::whileEditing);
    refresh();
}

void EditBox::onExit() {
    if (isEditing()) input().setFocus({});
}

void EditBox::draw(Renderer& renderer, const Transform& toCanvas, Shade shade) {
    if (!background) return;
    const auto xs = cutsOf(size().width, background->size().width);
    const auto ys = cutsOf(size().height, background->size().height);
    constexpr float Third = 1.0f / 3;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{static_cast<float>(column) * Third, static_cast<float>(row) * Third, Third, Third};
            const Rect area{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            renderer.draw({background.get(), source, area, toCanvas, shade});
        }
    }
}

std::u32string EditBox::admit(std::string_view text) const {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, isControl);
    // The subtraction is unsigned and would wrap if `typed` outgrew `maxLength`. It cannot, since
    // `composing` was itself cut to the room left after `typed` and so still fits when it is kept.
    return characters.substr(0, style.maxLength - typed.size());
}

void EditBox::whileEditing() {
    // A lost focus is noticed here, at the next tick, not at the moment it goes.
    if (!isEditing()) return stopEditing();
    // `refresh` resets the count, so after a change the caret shows up to frame 29, hides from 30
    // to 59, then shows again.
    caret->setVisible(++framesSinceChange / CaretBlinkFrames % 2 == 0);
}

void EditBox::stopEditing() {
    unschedule(&EditBox::whileEditing);
    // This ends in `refresh`, which also hides the caret and brings back the placeholder if the
    // box is empty.
    keepComposition();
}

void EditBox::keepComposition() {
    typed += composing;
    composeText("");
}

void EditBox::refresh() {
    const std::string shown = text();
    label->setText(shown.empty() && !isEditing() ? style.placeholder : shown);
    const float width = label->size().width;
    label->setSize({width, style.fontSize * Font::LineHeight});
    const float room = size().width - 2 * Padding;
    // With 280 units of room, a text 350 wide is scaled by 0.8. The caret and the underline shrink
    // along with their parent, so their positions below are in unscaled units.
    label->setScale(width > room ? room / width : 1);

    const float foot = (label->size().height - style.fontSize) / 2;
    const float composingWidth = Font::get(style.font)->measure(composing, style.fontSize).width;
    underline->setPosition({width - composingWidth, foot - StrokeWidth});
    underline->setSize({composingWidth, StrokeWidth});
    caret->setPosition({width, foot});
    caret->setVisible(isEditing());
    framesSinceChange = 0;
}

Shared<EditBox> makeEditBox(EditBoxStyle style) {
    return std::make_shared<EditBox>(std::move(style));
}

} // namespace engine
