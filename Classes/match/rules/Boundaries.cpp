#include "match/rules/Boundaries.h"

#include <algorithm>

namespace kickvolt {

namespace {

using namespace PitchZones;

constexpr float PostHeight = toWorld(45);

/// Keeps a thrower's feet behind the lower touchline.
constexpr Vec2 StepBack = toWorld(0, 6);
// At the left end, in pitch units.
constexpr Vec2 UpperGoalKick{208, 603};
constexpr Vec2 LowerGoalKick{208, 342};
constexpr Vec2 UpperCorner{117, 839};
constexpr Vec2 LowerCorner{117, 106};

template <class Meaning> struct Zone {
    Rect area;
    Meaning meaning;
};

constexpr Zone<std::string_view> Posts[] = {
    {LeftUpBound, "LeftUpBound"},
    {LeftDownBound, "LeftDownBound"},
    {RightUpBound, "RightUpBound"},
    {RightDownBound, "RightDownBound"},
};
constexpr Zone<std::string_view> Crossbars[] = {{LeftGoalBound, "LeftGoalBound"}, {RightGoalBound, "RightGoalBound"}};

constexpr Zone<RestartKind> OutZones[] = {
    {topOutZone, OutTop},
    {bottomOutZone, OutBottom},
    {leftUpperOutZone, OutLeftUpper},
    {leftLowerOutZone, OutLeftLower},
    {rightUpperOutZone, OutRightUpper},
    {rightLowerOutZone, OutRightLower},
};
constexpr Zone<RestartKind> Goals[] = {{LeftGoalBound, OutLeftGoal}, {RightGoalBound, OutRightGoal}};

/// What the first zone that holds the point means; the empty value if none holds it.
template <class Meaning, std::size_t Count> Meaning lookUp(const Zone<Meaning> (&zones)[Count], Vec2 point) {
    for (const Zone<Meaning>& zone : zones) {
        if (zone.area.contains(point)) return zone.meaning;
    }
    return {};
}

/// The zones leave gaps at the corners and behind the goals, and a ball can cross them while outs are not
/// being called. Nobody would ever fetch it from there.
Out strayedAt(Vec2 ground) {
    const bool upper = ground.y >= GoalCentreY;
    if (ground.x < LeftGoalLineX) return {upper ? OutLeftUpper : OutLeftLower, ground};
    if (ground.x > RightGoalLineX) return {upper ? OutRightUpper : OutRightLower, ground};

    const Vec2 onPitch{ground.x, std::clamp(ground.y, BottomTouchlineY, TopTouchlineY)};
    if (onPitch == ground) return {};
    return {upper ? OutTop : OutBottom, onPitch};
}

} // namespace

std::string_view frameHitAt(Vec2 ground, float lift) {
    const std::string_view post = lift < PostHeight ? lookUp(Posts, ground) : "";
    return post.empty() && lift > CrossbarHeight ? lookUp(Crossbars, ground) : post;
}

Out outAt(Vec2 ground, float lift) {
    RestartKind kind = lookUp(OutZones, ground);
    if (kind == OutNone && lift <= CrossbarHeight) kind = lookUp(Goals, ground);
    return kind == OutNone ? strayedAt(ground) : Out{kind, ground};
}

MatchState stateAfter(RestartKind kind, End lastTouchEnd) {
    if (kind == OutTop || kind == OutBottom) return MatchThrowIn;
    if (isGoal(kind)) return MatchGoal;
    return endOf(kind) == lastTouchEnd ? MatchCornerKick : MatchGoalKick;
}

Vec2 restartSpot(MatchState restart, Out out) {
    if (restart == MatchThrowIn) return out.kind == OutBottom ? out.point - StepBack : out.point;

    const bool upper = out.kind == OutLeftUpper || out.kind == OutRightUpper;
    const Vec2 goalKick = upper ? UpperGoalKick : LowerGoalKick;
    const Vec2 corner = upper ? UpperCorner : LowerCorner;
    return spotAt(endOf(out.kind), restart == MatchGoalKick ? goalKick : corner);
}

bool threatensGoal(Rect ballRect, float speedX) {
    return (speedX < 0 && ballRect.intersects(leftSlowZone)) || (speedX > 0 && ballRect.intersects(rightSlowZone));
}

} // namespace kickvolt
