#pragma once

#include "engine/Sprite.h"
#include "foundation/Prelude.h"

#include <array>

// What the match and the end of a league both stand their figures in.

namespace kickvolt {

/// Four pieces make each goal, so that figures and the ball can pass between them.
enum GoalPiece {
    RightCrossbar,
    RightFarPost,
    RightGoalFloor,
    LeftCrossbar,
    LeftNearPost,
    LeftGoalFloor,
    RightNearPost,
    LeftFarPost,
    GoalPieceCount,
};

using GoalPosts = std::array<Shared<Sprite>, GoalPieceCount>;

/// Stadiums are numbered from 1; the later half are played at night.
bool isNightStadium(int stadium);

/// A match shades each goal's far post; the end of a league draws it like the near one.
enum class FarPosts { Shaded, LikeNearPosts };

/// Adds the stadium's picture and its two goals to the layer of the world.
GoalPosts addStadium(Node& field, int stadium, FarPosts farPosts = FarPosts::Shaded);

/// Hangs a placard with the league's name at the top of a screen's layer, and drops confetti over it.
void addChampionsWelcome(Node& layer, std::string_view leagueName);

/// An action for a prize's label at scale 2: it swells, then settles at twice that size.
Action prizePop();

} // namespace kickvolt
