/*
 * Keeps one screen factory in the services and builds each next scene with it, so
 * `setScreenFactory` must run before `goTo`.
 */
#include "foundation/Navigation.h"

#include "engine/Director.h"
#include "engine/Services.h"

namespace kickvolt {

namespace {

struct Navigator {
    ScreenFactory build;
};

} // namespace

void setScreenFactory(ScreenFactory factory) {
    services().get<Navigator>().build = std::move(factory);
}

void goTo(Screen screen, float fadeSeconds) {
    director().replaceScene(services().get<Navigator>().build(screen), fadeSeconds);
}

} // namespace kickvolt
