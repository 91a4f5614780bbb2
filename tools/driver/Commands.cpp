/*
 * Translates a command line into a call that can be made later. parseCommand looks the first word
 * up in Readers, and the reader found there takes the arguments and binds them to an operation
 * with deed(). The operations work on the Driver, or directly on the director and the store.
 * Arguments are checked while reading, whereas anything that depends on the running game, such as
 * which buttons are visible, is checked only when the Deed runs.
 */
#include "driver/Commands.h"

#include "app/Screens.h"
#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "driver/Json.h"
#include "driver/Monkey.h"
#include "driver/Stage.h"
#include "engine/Png.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Store.h"

#include <algorithm>
#include <map>

namespace kickvolt {
namespace {

/// Binds an operation to its arguments. One that gives nothing replies "ok".
template <class Operation, class... Values> Deed deed(Operation operation, Values... values) {
    // Values are captured by copy, but a copied string_view still points into the command line, so
    // the Deed must run while that line exists. std::invoke lets the same code call free functions
    // and members of Driver.
    return [=](Driver& driver) -> std::string {
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, Driver&, Values...>>) {
            std::invoke(operation, driver, values...);
            return "ok";
        } else {
            return std::invoke(operation, driver, values...);
        }
    };
}

// Without `fromLeft` the topmost match is tapped. With it, matches are counted from 0 by their x,
// so matches at x 300, 100 and 200 with `fromLeft` 1 give the one at 200.
void click(Driver& driver, std::string_view image, std::optional<int> fromLeft) {
    std::vector<ButtonOnScreen> buttons = buttonsOnScreen();
    std::erase_if(buttons, [&](const ButtonOnScreen& found) { return englishImageOf(*found.button) != image; });
    if (fromLeft)
        std::stable_sort(buttons.begin(), buttons.end(), [](auto& a, auto& b) { return a.centre.x < b.centre.x; });
    const std::size_t index = fromLeft.value_or(0);
    // This also covers no match at all, since index 0 is then out of range.
    if (index >= buttons.size()) throw CommandError(format("%d buttons on screen show %s", buttons.size(), image));
    driver.tap(buttons[index].centre);
}

void answer(Driver& driver, std::string_view caption) {
    if (!director().modal()) throw CommandError("no panel is open");
    for (const auto& [button, centre] : buttonsOnScreen()) {
        // The caption must be the button's only visible text; a button with a second label does
        // not match.
        if (visibleTexts(button) == std::vector{std::string(caption)}) return driver.tap(centre);
    }
    throw CommandError(format("the panel has no button %s", caption));
}

std::string scene(Driver& /*driver*/) {
    return json::text(classNameOf(*director().scene()));
}

void open(Driver& driver, std::string_view className) {
    // The screen is made before anything is touched, so an unknown name leaves the running one as
    // it was.
    const Shared<Scene> screen = createScreenNamed(className);
    if (!screen) throw CommandError(format("there is no screen %s", className));
    // Only a screen's own way out lifts its pause, and this is none.
    director().resume();
    director().replaceScene(screen);
    driver.wait(1);
}

std::string texts(Driver& /*driver*/) {
    std::vector<std::string> all;
    // The texts of the scene come first, then those of the panel over it.
    for (const Shared<Scene>& root : {director().scene(), director().modal()}) {
        for (const std::string& text : visibleTexts(root)) all.push_back(json::text(text));
    }
    return json::array(all);
}

// Draws the current state into a picture of its own and runs no frame, so a shot does not move the
// game or its clock.
void shot(Driver& driver, std::string_view file) {
    SoftwareRenderer renderer(driver.game.screen);
    director().draw(renderer);
    if (!writePng(renderer.picture(), std::string(file))) throw CommandError(format("cannot write %s", file));
}

// The type word decides what the store receives: `float` with 1 gives a float, not an int. A
// string takes the rest of the line, with its inner spaces, and may be empty.
Store::Value readValue(std::string_view type, Arguments& line) {
    if (type == "int") return line.integer();
    if (type == "float") return line.real();
    if (type == "string") return std::string(line.rest());
    if (type != "bool") throw CommandError(format("there is no type %s", type));
    const std::string_view word = line.word();
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw CommandError(format("%s is not a bool", word));
}

void set(Driver& /*driver*/, std::string_view key, const Store::Value& value) {
    store().set(key, value);
}

// The type is looked at only here, when the command runs, so an unknown one fails later than it
// does for `set`, but still as a CommandError.
std::string get(Driver& /*driver*/, std::string_view type, std::string_view key) {
    if (type == "int") return std::to_string(store().get<int>(key));
    if (type == "float") return json::number(store().get<float>(key));
    if (type == "string") return json::text(store().get<std::string>(key));
    if (type == "bool") return json::boolean(store().get<bool>(key));
    throw CommandError(format("there is no type %s", type));
}

// The order of a call's arguments is open, so a command with several reads them one by one.

Deed readDrag(Arguments& line) {
    const Vec2 from = line.point();
    return deed(&Driver::drag, from, line.point());
}

Deed readClick(Arguments& line) {
    const std::string_view image = line.word();
    // The index is optional, so the end of the line has to be tested before count(), which would
    // throw there.
    return deed(click, image, line.empty() ? std::nullopt : std::optional(line.count()));
}

Deed readSet(Arguments& line) {
    const std::string_view type = line.word();
    const std::string_view key = line.word();
    // The value comes last because a string uses up everything that is left.
    return deed(set, key, readValue(type, line));
}

Deed readGet(Arguments& line) {
    const std::string_view type = line.word();
    return deed(get, type, line.word());
}

// Readers that use rest() accept spaces in their argument; those that use word() stop at the first
// space. A new command needs an entry here and nothing in parseCommand.
const std::map<std::string_view, Deed (*)(Arguments&)> Readers{
    {"wait", [](Arguments& line) { return deed(&Driver::wait, line.count()); }},
    {"tap", [](Arguments& line) { return deed(&Driver::tap, line.point()); }},
    {"drag", readDrag},
    {"press", [](Arguments& line) { return deed(&Driver::press, line.point()); }},
    {"move", [](Arguments& line) { return deed(&Driver::move, line.point()); }},
    {"release", [](Arguments&) { return deed(&Driver::release); }},
    {"click", readClick},
    {"answer", [](Arguments& line) { return deed(answer, line.rest()); }},
    {"back", [](Arguments&) { return deed(&Driver::back); }},
    {"type", [](Arguments& line) { return deed(&Driver::type, line.rest()); }},
    {"background", [](Arguments&) { return deed(&Driver::background); }},
    {"foreground", [](Arguments&) { return deed(&Driver::foreground); }},
    {"scene", [](Arguments&) { return deed(scene); }},
    {"open", [](Arguments& line) { return deed(open, line.word()); }},
    {"set", readSet},
    {"get", readGet},
    {"texts", [](Arguments&) { return deed(texts); }},
    {"match", [](Arguments&) { return deed(describeMatch); }},
    {"autoplay", [](Arguments&) { return deed(autoplay); }},
    {"monkey", [](Arguments& line) { return deed(playAtRandom, line.count()); }},
    {"shot", [](Arguments& line) { return deed(shot, line.rest()); }},
};

} // namespace

Deed parseCommand(Arguments& line) {
    const std::string_view name = line.word();
    const auto reader = Readers.find(name);
    if (reader == Readers.end()) throw CommandError(format("there is no command %s", name));
    Deed parsed = reader->second(line);
    // Each reader takes just what it needs, so leftovers are an error: `tap 10 20 30` fails with
    // "too many arguments: 30", and the tap is never made.
    if (!line.empty()) throw CommandError(format("too many arguments: %s", line.rest()));
    return parsed;
}

} // namespace kickvolt
