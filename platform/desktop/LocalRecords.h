#pragma once

#include "foundation/GameSharing.h"
#include "foundation/PVPData.h"

// The boards and achievements of a player who is alone on them. They live in the store, beside the progress.

namespace kickvolt {

/// A board keeps its best score.
void recordScore(Board board, int score);
int bestScore(Board board);

/// The two boards of the exchange keep their latest number.
void recordPackedNumber(Board board, double number);
/// The team whose numbers were recorded last; nothing if they make none.
std::optional<s_PVPData> recordedTeam();

/// The place of a stat total among the built-in teams, from 1.
int rankOf(int strength);

void recordAchievement(int id);
bool hasAchieved(int id);

/// Whether a stored key holds one of these records. Like a service's, they are no part of the player's progress.
bool isRecord(std::string_view key);

void showBoards();
void showAchievements();

} // namespace kickvolt
