#pragma once

namespace kickvolt {

class Driver;

/// Stores what a player might have after a while, drawn by the driver's dice: any team, purse, month and league,
/// with a leaning to the last days of a campaign.
void storeProgress(Driver& driver);

/// Enters the campaign team for a league, and lets it win that many rounds.
void storeLeague(Driver& driver, int league, int wins);

} // namespace kickvolt
