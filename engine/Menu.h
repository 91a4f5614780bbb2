#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {

/// A button's images. Where one is left out, the normal one serves.
struct ButtonFace {
    std::string normal;
    std::string pressed{};
    std::string disabled{};
};

/// An item of a Menu, anchored at its centre. Its tint and opacity reach its children.
class Button : public Sprite {
public:
    explicit Button(ButtonFace face, Callback callback = {});

    const ButtonFace& face() const { return images; }
    void setFace(ButtonFace face);
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isOn);
    virtual void setPressed(bool isDown);

    /// Calls back, if enabled. The caller holds the button, since the callback may remove it.
    virtual void activate();

private:
    void showFace();

    ButtonFace images;
    Callback action;
    bool enabled = true;
    bool pressed = false;
};

/// A button that steps through its faces. It advances, then calls back.
class Toggle : public Button {
public:
    Toggle(std::vector<ButtonFace> faces, Callback callback);

    int index() const { return shown; }
    void setIndex(int index);
    void activate() override;

private:
    std::vector<ButtonFace> choices;
    int shown = 0;
};

/// A layer of buttons, at first at (0, 0). It claims a touch only on a visible, enabled button, whatever
/// its opacity, and fires on release. Of buttons that overlap, the one added first wins.
/// Its tint and opacity reach its buttons.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isOn) { enabled = isOn; }

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

protected:
    void onExit() override;

private:
    Shared<Button> buttonAt(Vec2 location);
    void select(const Shared<Button>& button);

    Weak<Button> selected;
    bool enabled = true;
};

Shared<Button> makeButton(ButtonFace face, Callback callback = {});
Shared<Menu> makeMenu(const std::vector<Shared<Button>>& buttons = {});

} // namespace engine
