#pragma once

#include "desktop/DesktopGame.h"

#include <iosfwd>

namespace kickvolt {

struct Reply {
    /// "ok", a JSON value, or "error: " and a reason.
    std::string text;
    bool failed = false;
};

/// Plays the game by commands. Time passes only inside them: the wall clock starts at a fixed date and
/// advances with the frames. Every input goes through the real dispatch, then runs the frames it needs.
class Driver {
public:
    static constexpr double StartOfTime = 1'767'268'800; // Noon UTC on 1 January 2026.

    /// `afterFrame` is for showing the frames.
    explicit Driver(DesktopGame& drivenGame, Callback afterFrame = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Reply execute(std::string_view line);
    /// Replies to each command on a line of its own, skipping blank lines and those that start with '#'.
    /// Gives whether all succeeded.
    bool runScript(std::istream& script, std::ostream& replies);

    void wait(int frames);
    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void back();
    /// Throws CommandError if no edit box has the focus.
    void type(std::string_view text);
    void background();
    void foreground();
    /// Drops the running screen with its pause and the host's panels, as no player could.
    void clearStage();

    /// One of the numbers below `limit`, from `dice`.
    int roll(std::size_t limit);

    long frames() const { return framesRun; }
    /// Moves the wall clock to that many seconds since the epoch. It goes on from there.
    void setClock(double seconds);

    DesktopGame& game;
    /// Draws for the driver's own choices, so that they leave the game's draws as they are.
    std::mt19937 dice;

private:
    Callback showFrame;
    Vec2 finger;
    long framesRun = 0;
    long framesAtClock = 0;
    double clockSetTo = StartOfTime;
};

} // namespace kickvolt
