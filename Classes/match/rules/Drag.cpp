/*
 * Reads a drag as a shot the opposite way and tells where that shot would go.
 */
#include "match/rules/Drag.h"

#include "match/rules/Steering.h"

#include <algorithm>

namespace kickvolt {

float shotDirectionOf(Vec2 drag) {
    return headingTo(drag, {});
}

float shotPowerOf(Vec2 drag) {
    // A drag of 75 gives 1.5; below 50 the power stays at 1, above 100 at 2.
    return std::clamp(length(drag) / DragPerPower, LeastPower, FullPower);
}

std::optional<Facing> shotSideOf(Vec2 drag) {
    if (drag.x == 0) return std::nullopt;
    return drag.x > 0 ? FacingLeft : FacingRight;
}

bool aimsAtOwnGoal(Vec2 drag, End defended) {
    // An empty side equals no facing, so a shot straight up or down gives false.
    return shotSideOf(drag) == facingFrom(opposite(defended));
}

bool leavesPitch(Vec2 drag, MatchState state, RestartKind restart) {
    const bool atTop = restart == OutTop || restart == OutLeftUpper || restart == OutRightUpper;
    const bool overTouchline = atTop ? drag.y < 0 : drag.y > 0;
    // Meaningless for a throw-in, whose case below does not read it.
    const bool overGoalLine = aimsAtOwnGoal(drag, endOf(restart));
    switch (state) {
    case MatchThrowIn: return overTouchline;
    case MatchGoalKick: return overGoalLine;
    case MatchCornerKick: return overTouchline || overGoalLine;
    default: return false;
    }
}

} // namespace kickvolt
