#pragma once

#include "engine/Texture.h"
#include "foundation/Prelude.h"

#include <array>

namespace kickvolt {

/// The first slot of each group of the bank.
enum TexSlot {
    TexBodyIdle = 0,
    TexBodyKick = 4,
    TexBodyRun = 9,
    TexBodyCeremony = 15,
    TexBodyDrawing = 21,
    TexBodyHit = 25,
    TexBodyLose = 28,
    TexBodyStandUp = 33,
    TexShirt = 35,  ///< The body's animations again, each plain and then striped.
    TexPants = 105, ///< Likewise.
    TexReferee = 175,
    TexIntruder = 185,
    TexSlotCount = 216,
};

/// The consecutive slots of one animation.
struct Clip {
    int first = 0;
    int frames = 0;

    constexpr int slot(int frame) const { return first + frame; }
    /// For a clip of the body: the frame that lies over it in `layer`, which is TexShirt or TexPants.
    constexpr int kitSlot(TexSlot layer, bool striped, int frame) const {
        return layer + 2 * first + (striped ? frames : 0) + frame;
    }
};

namespace clip {
inline constexpr Clip Idle{TexBodyIdle, 4};
inline constexpr Clip Kick{TexBodyKick, 5};
inline constexpr Clip Run{TexBodyRun, 6};
inline constexpr Clip Ceremony{TexBodyCeremony, 6};
inline constexpr Clip Drawing{TexBodyDrawing, 4};
inline constexpr Clip Hit{TexBodyHit, 3};
inline constexpr Clip Lose{TexBodyLose, 5};
inline constexpr Clip StandUp{TexBodyStandUp, 2};
inline constexpr Clip RefereeIdle{TexReferee, 4};
inline constexpr Clip RefereeRun{TexReferee + 4, 6};
inline constexpr Clip CycleIdle{TexIntruder, 4};
inline constexpr Clip DrunkardIdle{TexIntruder + 4, 4};
inline constexpr Clip DogIdle{TexIntruder + 8, 4};
inline constexpr Clip CycleRun{TexIntruder + 12, 4};
inline constexpr Clip DrunkardRun{TexIntruder + 16, 6};
inline constexpr Clip DogRun{TexIntruder + 22, 4};
inline constexpr Clip DogHit{TexIntruder + 26, 3};
inline constexpr Clip DogStandUp{TexIntruder + 29, 2};
} // namespace clip

/// The bank of the figures' animation frames. It stands outside the engine's cache, so it outlives scenes.
class TextureLoading {
public:
    /// A new bank is empty.
    static TextureLoading& get_instance();
    /// Drops the bank, which no living Player may still need. A texture lives on in the sprites that show it.
    static void releaseinstance();

    /// Fills every empty slot. A missing file is not tried again, and a full bank costs one comparison.
    void GameSceneTexLoad();
    /// Empties all but the intruders' slots.
    void GameSceneTexDelete();

    /// Null while the slot is empty or its file is missing.
    const Shared<Texture>& slot(int index) const { return slots[index]; }

private:
    std::array<Shared<Texture>, TexSlotCount> slots;
    int emptySlots = TexSlotCount; ///< Always the first ones.
};

} // namespace kickvolt
