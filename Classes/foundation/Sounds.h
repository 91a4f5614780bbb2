#pragma once

#include "foundation/Prelude.h"

// The only way to the speaker, so that the player's two sound settings always hold.

namespace kickvolt {

inline constexpr std::string_view MenuMusic = "sound/bgm1.mp3";

/// Plays only while effects are on.
void playSound(std::string_view path);

/// Plays one of `paths`. The choice is drawn only while effects are on.
void playAnySound(std::initializer_list<std::string_view> paths);

void playButtonSound();
/// For a purchase that the player cannot afford.
void playRefusalSound();

/// Loops the tune from its start in place of the one that is playing, only while music is on.
void playMusic(std::string_view path);
void stopMusic();

} // namespace kickvolt
