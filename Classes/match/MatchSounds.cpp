/*
 * Plays the match sounds by file name, either one fixed sound or one out of several variants, and
 * adds a random scream to some crashes.
 */
#include "match/MatchSounds.h"

#include "engine/Random.h"
#include "foundation/DataManager.h"

namespace kickvolt {

void playWhistle() {
    playSound("sound/whistle.WAV");
}

void playBounce() {
    playSound("sound/bound.WAV");
}

void playCheer() {
    playAnySound({"sound/cheer1.wav", "sound/cheer2.wav"});
}

void playBoo() {
    playAnySound({"sound/boo1.wav", "sound/boo2.wav"});
}

void playLaugh() {
    playAnySound({"sound/laught1.wav", "sound/laught2.wav"});
}

void playCrash() {
    // Leaving here keeps the scream's random draw from being made while effects are off.
    if (!DataManager::getFX()) return;
    playSound("sound/crash.wav");
    constexpr int ScreamsInTen = 3;
    if (randomChance(ScreamsInTen, 10)) playAnySound({"sound/scream1.wav", "sound/scream2.wav", "sound/scream3.wav"});
}

} // namespace kickvolt
