/*
 * Passes sounds and music to the engine's audio after checking the player's setting for each.
 * Stopping music skips the check, so a tune can be ended even when music has been switched off.
 */
#include "foundation/Sounds.h"

#include "engine/Audio.h"
#include "engine/Random.h"
#include "foundation/Keys.h"

namespace kickvolt {

void playSound(std::string_view path) {
    if (keys::FX.get()) audio().playEffect(path);
}

void playAnySound(std::initializer_list<std::string_view> paths) {
    // With three paths the draw is 1 to 3 and the index 0 to 2. The list must not be empty.
    if (keys::FX.get()) audio().playEffect(paths.begin()[randomInt(1, static_cast<int>(paths.size())) - 1]);
}

void playButtonSound() {
    playSound("sound/button1.wav");
}

void playRefusalSound() {
    playSound("sound/button2.wav");
}

void playMusic(std::string_view path) {
    if (keys::SOUND.get()) audio().playMusic(path);
}

void stopMusic() {
    audio().stopMusic();
}

} // namespace kickvolt
