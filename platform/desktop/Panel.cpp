/*
 * Builds the modal panel for questions, notices and lists of goals. A Panel is a scene that dims
 * what lies behind it and places a picture, the table, on which the title, text and buttons stand.
 * The show functions make a Panel, add its lines or goals, and hand it to the director. A button
 * or the back key then closes it, and the callback of that choice runs afterwards.
 */
#include "desktop/Panel.h"

#include "foundation/Sounds.h"
#include "widgets/Popup.h"

#include <sstream>

namespace kickvolt {

namespace {

// In the panel's own pixels.
constexpr float Margin = 20;
constexpr float HeaderHeight = 44;
constexpr float FooterHeight = 62;
constexpr float LineHeight = 24;

constexpr Color Ink{28, 32, 64};
constexpr Color FadedInk{122, 116, 118};

/// A blank button whose written caption sinks with it.
class CaptionedButton : public Button {
public:
    // The Button base is built before the caption, so size() is already known when captionSpot()
    // is asked for the first position.
    CaptionedButton(const Choice& choice, Callback callback)
        : Button(faceOf(choice.face), std::move(callback)),
          caption(add(makeText(choice.caption.text(), 18), {.at = captionSpot(false)})) {
        fitWidth(*caption, size().width - Margin);
    }

    void setPressed(bool isDown) override {
        Button::setPressed(isDown);
        caption->setPosition(captionSpot(isDown));
    }

private:
    // The caption rests 2 above the centre and moves to 2 below it while pressed, since y grows
    // upwards.
    Vec2 captionSpot(bool isDown) const { return size().centre() + Vec2{0, isDown ? -2.0f : 2.0f}; }

    Shared<Label> caption;
};

class Panel : public Scene {
public:
    // There must be at least one choice, as the back key takes the first. The table is added
    // before the title and buttons, because their places are measured from its size.
    Panel(std::string_view picture, std::string_view title, const std::vector<Choice>& choices)
        : dismissal(choices.front().chosen) {
        addDimmer(*this);
        table = add(makeSprite(picture), midCanvas());
        write(title, 22, White, {.at = {width() / 2, table->size().height - HeaderHeight / 2 - 2}}, width());
        addButtons(choices);
    }

    void onBackKey() override { close(dismissal); }

    void addLines(const std::vector<std::string>& lines) {
        for (int row = 0; row < std::ssize(lines); ++row) {
            write(lines[row], 16, Ink, {.at = {width() / 2, rowHeight(row, std::ssize(lines))}}, width());
        }
    }

    void addGoals(const std::vector<Goal>& goals) {
        // Rounds up, so five goals make three rows: three goals on the left and two on the right.
        const int rows = static_cast<int>(goals.size() + 1) / 2;
        for (int index = 0; index < std::ssize(goals); ++index) {
            const auto& [text, reached] = goals[index];
            // Fills the left column downwards, then the right. Of five goals, index 3 is not below
            // 3 and so goes right, in row 3 % 3 = 0, level with the first goal.
            const Vec2 mark{index < rows ? Margin + 10 : width() / 2 + 14, rowHeight(index % rows, rows)};
            table->add(makeSprite(reached ? "host/won.png" : "host/locked.png"), {.at = mark});
            write(text, 14, reached ? Ink : FadedInk, {.at = mark + Vec2{14, 0}, .anchor = Anchor::Left},
                  width() / 2 - 4);
        }
    }

private:
    // The panel closes before the callback runs, as the callback may open another panel. Being
    // static, this needs no pointer to the panel, so a button holds nothing but its choice's
    // callback.
    static void close(const Callback& chosen) {
        playButtonSound();
        director().closeModal();
        if (chosen) chosen();
    }

    float width() const { return table->size().width; }

    /// The rows are centred between the header and the buttons.
    float rowHeight(int row, float rows) const {
        // Row 0 is the highest. Four rows lie 36 and 12 above the middle, then 12 and 36 below it.
        // The count is a float so that (4 - 1) / 2 stays 1.5.
        const float middle = (FooterHeight + table->size().height - HeaderHeight) / 2;
        return middle + ((rows - 1) / 2 - row) * LineHeight;
    }

    void write(std::string_view text, float fontSize, Color color, const Placement& where, float room) {
        // The room is narrowed by a margin on each side before the text is fitted.
        fitWidth(*table->add(makeText(text, fontSize, color), where), room - 2 * Margin);
    }

    void addButtons(const std::vector<Choice>& choices) {
        constexpr float Spacing = 136;
        const Shared<Menu> menu = table->add(makeMenu());
        // Centres the row of buttons: one stands in the middle, and two stand 68 to either side of
        // it.
        float x = (width() - (choices.size() - 1) * Spacing) / 2;
        for (const Choice& choice : choices) {
            const auto button = std::make_shared<CaptionedButton>(choice, [chosen = choice.chosen] { close(chosen); });
            menu->add(button, standingAt({x, 16}));
            x += Spacing;
        }
    }

    Shared<Sprite> table;
    Callback dismissal;
};

std::vector<std::string> linesOf(std::string_view text) {
    // Blank lines within the text are kept, but a line feed at its very end adds no line, and
    // empty text gives none.
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

} // namespace

Choice okChoice(Callback chosen) {
    return {{"확인", "OK", "OK"}, GoFace, std::move(chosen)};
}

Choice cancelChoice(Callback chosen) {
    return {{"취소", "キャンセル", "Cancel"}, "host/b_cancel", std::move(chosen)};
}

void showQuestion(std::string_view title, std::string_view text, const std::vector<Choice>& choices) {
    const auto panel = std::make_shared<Panel>("host/panel.png", title, choices);
    panel->addLines(linesOf(text));
    director().showModal(panel);
}

void showNotice(std::string_view title, std::string_view text) {
    showQuestion(title, text, {okChoice()});
}

void showChecklist(std::string_view title, const std::vector<Goal>& goals) {
    const auto panel = std::make_shared<Panel>("host/long_panel.png", title, std::vector{okChoice()});
    panel->addGoals(goals);
    director().showModal(panel);
}

} // namespace kickvolt
