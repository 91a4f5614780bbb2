/*
 * Prepares a random match for a soak run. openRandomMatch seeds the dice, then the helpers draw
 * settings, teams and records from them in a fixed order. Adding, removing or moving a draw
 * therefore changes the match that a given seed stands for.
 */
#include "soak/Fixture.h"

#include "driver/Driver.h"
#include "foundation/Keys.h"
#include "foundation/PVPManager.h"
#include "match/GameScene.h"

namespace kickvolt {
namespace {

/// Now and then from the whole range that an opponent's record can carry.
int drawStat(Driver& driver) {
    // One time in twenty the range is 1 to 999, otherwise 40 to 239.
    return driver.roll(20) == 0 ? 1 + driver.roll(999) : 40 + driver.roll(200);
}

void storeSettings(Driver& driver) {
    // Each is on three times out of four.
    for (const Key<bool>& setting : {keys::SOUND, keys::FX, keys::EFFECT}) setting.set(driver.roll(4) != 0);
    keys::isTuto.set(driver.roll(10) != 0);
    // The + 1 includes SelectPVP itself, since roll() stays below its limit.
    keys::SelectType.set(static_cast<MatchMode>(driver.roll(SelectPVP + 1)));
}

void storeTeams(Driver& driver) {
    // Rolling below the count keeps each stored value a valid index from 0.
    for (const Key<int>& team : {keys::Type1p, keys::Type2p, keys::EnemyType}) team.set(driver.roll(TeamCount));
    for (const Key<int>& formation :
         {keys::Formation1p, keys::Formation2p, keys::FormationType, keys::EnemyFormation}) {
        formation.set(driver.roll(FormationCount));
    }
    for (const Key<int>& stat : {keys::POW, keys::SPEED, keys::STEMINA}) stat.set(drawStat(driver));
    keys::selectLeague.set(driver.roll(LeagueCount));
    keys::Victory.set(driver.roll(StageCount));
}

void fillRecord(Driver& driver, s_PVPData& record) {
    for (int* stat : {&record.pow, &record.speed, &record.stamina}) *stat = drawStat(driver);
    record.formation = driver.roll(FormationCount);
}

} // namespace

void openRandomMatch(Driver& driver, std::uint32_t seed) {
    driver.dice.seed(seed);
    // The game's own generator is seeded from the dice, so one number settles both the match-up
    // and the game's draws.
    driver.game.engine.random.seed(driver.dice());
    storeSettings(driver);
    storeTeams(driver);
    fillRecord(driver, PVPManager::getInstance().myData);
    fillRecord(driver, PVPManager::getInstance().enemyData);

    // Comes after all the storing, so the new scene finds the complete match-up from the start.
    director().replaceScene(GameScene::createScene());
    driver.wait(1);
}

} // namespace kickvolt
