#pragma once

#include "foundation/Sounds.h"

// The sounds that several rules share. Each makes its draws only while effects are on.

namespace kickvolt {

void playWhistle();
void playBounce();
void playCheer();
void playBoo();
void playLaugh();
/// Now and then with a scream.
void playCrash();

} // namespace kickvolt
