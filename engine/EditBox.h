#pragma once

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Texture.h"

namespace engine {

struct EditBoxStyle {
    /// Stretched to `size` by its middle third, so that its corners keep their shape.
    std::string background;
    Size size;
    std::string font;
    float fontSize = 0;
    /// In characters, not bytes.
    std::size_t maxLength = 0;
    /// Shown while the box is empty and not being edited.
    std::string placeholder{};
};

/// One line of white text that the player types, anchored at its centre and at first empty.
/// A tap starts the editing; the return key or a touch elsewhere ends it.
class EditBox : public Node, public TextTarget {
public:
    explicit EditBox(EditBoxStyle boxStyle);

    /// Includes what an input method is still composing, since the player sees that as typed.
    std::string text() const;
    bool isEditing() const;

    void insertText(std::string_view text) override;
    void composeText(std::string_view text) override;
    void eraseBackward() override;
    Rect textArea() const override;

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override;
    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade) override;

private:
    /// As much of `text` as may follow what is typed.
    std::u32string admit(std::string_view text) const;
    void whileEditing();
    void stopEditing();
    void keepComposition();
    void refresh();

    EditBoxStyle style;
    Shared<Texture> background;
    Shared<Label> label;
    Shared<Node> caret;
    Shared<Node> underline;
    std::u32string typed;
    std::u32string composing;
    int framesSinceChange = 0;
};

Shared<EditBox> makeEditBox(EditBoxStyle style);

} // namespace engine
