#pragma once

namespace kickvolt {

/// World units to one pixel of a pitch or figure image.
inline constexpr float pixelScale = 4;

/// The row of `g_StatusData` is the value less one.
enum PlayerType { FW = 1, MF, DF, GK, RF, Drunkard, Cycle, Dog, Wastebasket };

/// The first two index the match's sides.
enum PlayerTeam { TeamHome, TeamAway, TeamNeutral };

enum AniState {
    AniDrawingHold, ///< Holding the ball overhead for a throw-in.
    AniIdle,
    AniRun,
    AniKick,
    AniKnockBack,
    AniStandUp,
    AniDrawing, ///< Throwing in.
    AniCeremony,
    AniLose,
    AniStunned,
};

/// The way a figure is turned. The pictures face left, so a figure that faces right is mirrored.
enum Facing { FacingLeft = 1, FacingRight };

/// The sign of x that way.
constexpr float signOf(Facing way) {
    return way == FacingLeft ? -1.0f : 1.0f;
}

} // namespace kickvolt
