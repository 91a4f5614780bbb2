/*
 * Passes SDL's events on to the engine's shared input. Pointer positions go from window units to
 * canvas units on the way, and text goes to whichever target has the focus. The events themselves
 * only change that focus; `followFocus` afterwards compares it with SDL's text input and brings
 * the two into line.
 */
#include "engine/sdl/Controls.h"

#include "engine/Director.h"
#include "engine/Viewport.h"
#include "engine/sdl/Objects.h"

namespace engine {
namespace {

/// In the window's own units, as pointer positions are.
Viewport viewportOf(SDL_Window* window) {
    // Asked anew for each use, so a resized window needs no handling of its own.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {canvasSize(), {static_cast<float>(width), static_cast<float>(height)}};
}

void type(void (TextTarget::*operation)(std::string_view), const char* text) {
    // The shared pointer keeps the target alive even if the operation takes its focus away.
    if (const Shared<TextTarget> target = input().focus()) std::invoke(operation, *target, text);
}

/// As on a phone, the key puts the keyboard away before it leaves anything.
void onBackKey() {
    if (input().focus()) return input().setFocus({});
    input().backKey();
}

} // namespace

Controls::Controls(SDL_Window* controlled) : window(controlled) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL can begin with text input switched on, before anything has the focus.
    SDL_StopTextInput();
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onButton(event.button);
    case SDL_MOUSEMOTION: return input().move(toCanvas(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input().wheel(toCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN: return onKeyDown(event.key);
    // Acting on release means that a held key, which repeats its presses, goes back only once.
    case SDL_KEYUP: return event.key.keysym.sym == SDLK_ESCAPE ? onBackKey() : void();
    case SDL_TEXTINPUT: return type(&TextTarget::insertText, event.text.text);
    case SDL_TEXTEDITING: return type(&TextTarget::composeText, event.edit.text);
    // SDL hands over ownership of this text. The temporary frees it after `composeText` has
    // returned.
    case SDL_TEXTEDITING_EXT: return type(&TextTarget::composeText, Owned<char, SDL_free>{event.editExt.text}.get());
    default: return;
    }
}

void Controls::followFocus() {
    const Shared<TextTarget> target = input().focus();
    // A target that has been destroyed locks to null and so equals an empty focus. The second test
    // is what still switches the input off then.
    if (target == typingInto.lock() && (target != nullptr) == SDL_IsTextInputActive()) return;
    typingInto = target;
    // Stopping also drops a composition that was meant for the last target.
    SDL_StopTextInput();
    if (!target) return;
    SDL_StartTextInput();
    const SDL_Rect area = wholeRect(viewportOf(window).pixelsOf(target->textArea()));
    SDL_SetTextInputRect(&area);
}

Vec2 Controls::toCanvas(int x, int y) const {
    // Half a unit more gives the middle of the pixel rather than its corner.
    return viewportOf(window).toCanvas({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void Controls::onButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 location = toCanvas(event.x, event.y);
    // A release counts anywhere, so that a drag ending on the bars still ends.
    if (event.state == SDL_RELEASED) return input().release(location);
    // The bars may hide buttons that are waiting beyond the canvas's edge.
    if (Rect::of(canvasSize()).contains(location)) input().press(location);
}

void Controls::onKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool isEnter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // Tested before plain Enter, so that Alt+Enter keeps the focus. Repeats are ignored, or a held
    // key would flip the window back and forth.
    if (key == SDLK_F11 || (isEnter && (event.keysym.mod & KMOD_ALT))) {
        if (!event.repeat) toggleFullscreen();
    } else if (isEnter) {
        input().setFocus({});
    } else if (key == SDLK_BACKSPACE && input().focus()) {
        input().focus()->eraseBackward();
    }
}

void Controls::toggleFullscreen() {
    // The desktop kind of fullscreen includes this flag's bit, so the test recognises it too.
    const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine
