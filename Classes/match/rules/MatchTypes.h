#pragma once

#include "figures/FigureTypes.h"
#include "foundation/Kinds.h"
#include "foundation/Prelude.h"

namespace kickvolt {

enum MatchState {
    MatchIdle,   ///< No play: the two-player intro, or leaving.
    MatchHold,   ///< A kicker stands at the ball.
    MatchFlight, ///< The ball flies or rolls.
    MatchThrowIn,
    MatchGoalKick,
    MatchCornerKick,
    MatchAfterGoal, ///< The celebration, which a tap cuts short.
    MatchBreak,     ///< Half time, or before extra time.
    MatchOver,
    MatchGoal, ///< The first second after a goal.
    MatchPaused,
    MatchTutorial = 12,
    MatchAbandon, ///< The question over the pause popup.
};

/// Where the ball last left play.
enum RestartKind {
    OutNone,
    OutTop,
    OutBottom,
    OutLeftUpper,
    OutLeftLower,
    OutRightUpper,
    OutRightLower,
    OutLeftGoal,
    OutRightGoal,
};

/// An end of the pitch. It also names the side that defends it in the current half.
enum class End { Left = 1, Right };

/// Extra time is played at the ends of the first half.
enum class Half { First = 1, Second };

inline constexpr int playersPerSide = SquadSize;
/// They have the first indices: forwards, then midfielders, then defenders.
inline constexpr int OutfieldPlayers = playersPerSide - 1;
inline constexpr int KeeperIndex = OutfieldPlayers;
inline constexpr PlayerTeam BothSides[] = {TeamHome, TeamAway};

/// The values of `simSpeed`.
inline constexpr float SlowMotion = 0.5f;
inline constexpr float NormalSpeed = 1;
inline constexpr float FastForward = 2;

constexpr bool isRestart(MatchState state) {
    return state == MatchThrowIn || state == MatchGoalKick || state == MatchCornerKick;
}

constexpr bool isGoal(RestartKind kind) {
    return kind == OutLeftGoal || kind == OutRightGoal;
}

/// The states in which a kicker stands at the ball and a drag may aim.
constexpr bool isAimingState(MatchState state) {
    return state == MatchHold || isRestart(state);
}

constexpr PlayerTeam opponentOf(PlayerTeam side) {
    return side == TeamHome ? TeamAway : TeamHome;
}

constexpr End opposite(End end) {
    return end == End::Left ? End::Right : End::Left;
}

/// The end that a side defends.
constexpr End endOf(PlayerTeam side, Half half) {
    return (side == TeamHome) == (half == Half::First) ? End::Left : End::Right;
}

/// The side that defends an end.
constexpr PlayerTeam sideAt(End end, Half half) {
    return endOf(TeamHome, half) == end ? TeamHome : TeamAway;
}

/// The way from an end into the pitch, which is the way its side attacks.
constexpr Facing facingFrom(End end) {
    return end == End::Left ? FacingRight : FacingLeft;
}

/// The end behind which the ball left play. Not for a throw-in.
constexpr End endOf(RestartKind kind) {
    return kind == OutLeftUpper || kind == OutLeftLower || kind == OutLeftGoal ? End::Left : End::Right;
}

} // namespace kickvolt
