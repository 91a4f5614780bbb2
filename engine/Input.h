#pragma once

#include "engine/Node.h"

#include <string_view>

namespace engine {

/// What typing goes to while it has the focus.
class TextTarget {
public:
    virtual ~TextTarget() = default;

    virtual void insertText(std::string_view text) = 0;
    /// What an input method is still composing; each call replaces the last.
    virtual void composeText(std::string_view text) = 0;
    virtual void eraseBackward() = 0;
    /// On the canvas, for the input method's own window.
    virtual Rect textArea() const = 0;
};

/// Carries the player's input, in canvas units, to the nodes of the director's front scene.
/// One finger is followed at a time.
class Input {
public:
    void press(Vec2 location);
    void move(Vec2 location);
    void release(Vec2 location);
    /// Ends the touch without a tap.
    void cancel();
    void wheel(Vec2 location, float notches);
    void backKey();

    /// A new touch drops the focus, so a text box takes it when its tap ends.
    void setFocus(Weak<TextTarget> target) { focused = std::move(target); }
    /// Null while nothing takes text.
    Shared<TextTarget> focus() const { return focused.lock(); }

private:
    /// Gives whether anybody follows the touch. A fade or a panel that has come between cancels it.
    bool advanceTouch(Vec2 location);

    Touch touch;
    Weak<Node> touched; ///< The scene that the touch began on.
    std::vector<Weak<Node>> claimants;
    Weak<TextTarget> focused;
};

Input& input();

/// The visible nodes of a tree in the order in which they are offered a touch.
std::vector<Shared<Node>> frontToBack(const Shared<Node>& root);

} // namespace engine
