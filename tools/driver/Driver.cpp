/*
 * Runs commands against the game and lets time pass frame by frame. A line goes through execute()
 * to a Deed, which calls back into the methods here. They hand over their input and then call
 * wait(), the one place where frames run and are counted. The game's clock is derived from that
 * count.
 */
#include "driver/Driver.h"

#include "driver/Commands.h"

#include <istream>
#include <ostream>

namespace kickvolt {

Driver::Driver(DesktopGame& drivenGame, Callback afterFrame)
    : game(drivenGame), dice(game.engine.settings.seed), showFrame(std::move(afterFrame)) {
    game.engine.inRealTime = false;
    game.engine.clock = [this] {
        // Once setClock(100) is called, the clock reads 101 after FramesPerSecond more frames.
        return clockSetTo + static_cast<double>(framesRun - framesAtClock) / FramesPerSecond;
    };
}

Reply Driver::execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const Deed deed = parseCommand(arguments);
        return {deed(*this)};
    } catch (const CommandError& error) {
        return {format("error: %s", error.what()), true};
    }
}

bool Driver::runScript(std::istream& script, std::ostream& replies) {
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        // rest() trims both ends, so an indented '#' starts a comment too.
        const std::string_view command = Arguments(line).rest();
        if (command.empty() || command.starts_with('#')) continue;
        const Reply reply = execute(command);
        // std::endl flushes, so whoever sends commands through a pipe can read each reply before
        // sending the next. A failure does not stop the script.
        replies << reply.text << std::endl;
        succeeded = succeeded && !reply.failed;
    }
    return succeeded;
}

void Driver::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Counted first, so the clock has already advanced when the frame reads it.
        ++framesRun;
        game.engine.runFrame();
        if (showFrame) showFrame();
    }
}

void Driver::press(Vec2 point) {
    // release() has no point of its own and lifts the finger where it was last put.
    finger = point;
    if (game.isInForeground()) input().press(finger);
    wait(1);
}

void Driver::move(Vec2 point) {
    finger = point;
    input().move(finger);
    wait(1);
}

void Driver::release() {
    input().release(finger);
    wait(1);
}

void Driver::tap(Vec2 point) {
    press(point);
    release();
}

void Driver::drag(Vec2 from, Vec2 to) {
    constexpr int Moves = 8;
    press(from);
    // Seven steps on the way, then the exact end without rounding: from x 0 to 80 they are 10, 20
    // up to 70, then 80. With press and release a drag takes ten frames.
    for (int i = 1; i < Moves; ++i) move(from + (to - from) * (static_cast<float>(i) / Moves));
    move(to);
    release();
}

void Driver::back() {
    if (game.isInForeground()) input().backKey();
    wait(1);
}

void Driver::type(std::string_view text) {
    const Shared<TextTarget> target = input().focus();
    if (!target) throw CommandError("no edit box has the focus");
    target->insertText(text);
    wait(1);
}

void Driver::background() {
    game.enterBackground();
    wait(1);
}

void Driver::foreground() {
    game.enterForeground();
    wait(1);
}

void Driver::clearStage() {
    director().resume();
    director().replaceScene(std::make_shared<Scene>());
    // Panels are closed after these frames, so one that opens during them goes too.
    wait(2);
    while (director().modal()) director().closeModal();
}

// `limit` must not be 0. A draw of 23 with limit 10 gives 3.
int Driver::roll(std::size_t limit) {
    // The standard distributions differ between libraries, and a seed must replay alike everywhere.
    return static_cast<int>(dice() % limit);
}

void Driver::setClock(double seconds) {
    clockSetTo = seconds;
    framesAtClock = framesRun;
}

} // namespace kickvolt
