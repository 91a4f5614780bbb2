#pragma once

#include "foundation/Team.h"

#include <array>

namespace kickvolt {

enum Channel { Red, Green, Blue };
inline constexpr std::array Channels{Red, Green, Blue};

/// The campaign team's colours and stripes while they are being edited.
struct Appearance {
    /// As the keys `keys::MyColor` hold them.
    std::array<std::array<float, Channels.size()>, 3> myColor{};
    bool editStripe1 = false; ///< A striped shirt.
    bool editStripe2 = false; ///< Striped pants.

    static Appearance load();
    /// Gives the whole squad this skin.
    void store() const;

    /// Where a channel's slider stands, from 0 to 1.
    float level(ColorRow row, Channel channel) const;
    /// A skin is set by its blue alone, which its red and green follow.
    void setLevel(ColorRow row, Channel channel, float level);

    Look look() const;
};

} // namespace kickvolt
