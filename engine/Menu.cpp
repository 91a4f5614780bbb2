/*
 * Turns touches into button presses. The menu finds the button under the finger and keeps it as
 * the selection, which shows its pressed face; lifting the finger clears the selection and
 * activates the button. A button picks its image from its enabled and pressed state whenever one
 * of them, or its face, is set.
 */
#include "engine/Menu.h"

namespace engine {

Button::Button(ButtonFace face, Callback callback) : action(std::move(callback)) {
    traits.passesShadeOn = true;
    setFace(std::move(face));
}

void Button::setFace(ButtonFace face) {
    images = std::move(face);
    // Asked for now, so that a missing one shows up without the button being pressed.
    for (const std::string* image : {&images.pressed, &images.disabled}) {
        if (!image->empty()) textures().get(*image);
    }
    showFace();
}

void Button::setEnabled(bool isOn) {
    if (enabled == isOn) return;
    enabled = isOn;
    showFace();
}

void Button::setPressed(bool isDown) {
    pressed = isDown;
    showFace();
}

void Button::activate() {
    if (enabled && action) action();
}

void Button::showFace() {
    // Disabled outranks pressed, so a button that is disabled under the finger shows its disabled
    // image.
    const std::string& wanted = !enabled ? images.disabled : pressed ? images.pressed : images.normal;
    setImage(wanted.empty() ? images.normal : wanted);
}

// The list must not be empty. The base is initialised before the members, so the first face is
// copied before the list is moved away.
Toggle::Toggle(std::vector<ButtonFace> faces, Callback callback)
    : Button(faces.front(), std::move(callback)), choices(std::move(faces)) {}

void Toggle::setIndex(int index) {
    shown = index;
    setFace(choices.at(static_cast<std::size_t>(index)));
}

void Toggle::activate() {
    if (!isEnabled()) return;
    // Wraps round: with three faces, 2 is followed by (2 + 1) % 3 = 0. The index has changed by
    // the time the callback reads it.
    setIndex((shown + 1) % static_cast<int>(choices.size()));
    Button::activate();
}

Menu::Menu() {
    traits.passesShadeOn = true;
}

Claim Menu::onTouchBegan(const Touch& touch) {
    select(enabled ? buttonAt(touch.location) : nullptr);
    return selected.expired() ? Claim::Ignore : Claim::Swallow;
}

void Menu::onTouchMoved(const Touch& touch) {
    // The selection follows the finger: sliding off a button releases it, and sliding onto another
    // presses that one.
    select(buttonAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // This handle keeps the button alive while its callback runs, even if the callback removes it.
    const Shared<Button> button = selected.lock();
    // Cleared before the activation, so the callback finds the button released and may change the
    // menu freely.
    select(nullptr);
    if (enabled && button && button->isOnStage()) button->activate();
}

void Menu::onTouchCancelled() {
    select(nullptr);
}

void Menu::onExit() {
    // Lets go of a held button, so it does not come back still pressed when the menu is shown
    // again.
    select(nullptr);
}

Shared<Button> Menu::buttonAt(Vec2 location) {
    for (const Shared<Node>& child : children()) {
        Shared<Button> button = std::dynamic_pointer_cast<Button>(child);
        if (button && button->isVisible() && button->isEnabled() && button->covers(location)) return button;
    }
    return nullptr;
}

void Menu::select(const Shared<Button>& button) {
    // Released before the new one is pressed, so selecting the same button again leaves it
    // pressed.
    if (const Shared<Button> old = selected.lock()) old->setPressed(false);
    selected = button;
    if (button) button->setPressed(true);
}

Shared<Button> makeButton(ButtonFace face, Callback callback) {
    return std::make_shared<Button>(std::move(face), std::move(callback));
}

Shared<Menu> makeMenu(const std::vector<Shared<Button>>& buttons) {
    auto menu = std::make_shared<Menu>();
    for (const Shared<Button>& button : buttons) menu->add(button);
    return menu;
}

} // namespace engine
