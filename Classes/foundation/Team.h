#pragma once

#include "engine/Color.h"
#include "foundation/Keys.h"

// A team as plain values, and the three places that one can come from.

namespace kickvolt {

struct Hair {
    int type = 1; ///< The number of its picture.
    Color color{};

    friend bool operator==(const Hair&, const Hair&) = default;
};

struct Kit {
    Color shirt{};
    Color pants{};
    bool stripedShirt = false;
    bool stripedPants = false;

    friend bool operator==(const Kit&, const Kit&) = default;
};

/// All that dresses one figure.
struct Look {
    Kit kit{};
    Color skin{};
    Hair hair{};
};

struct TeamStats {
    int pow = 0;
    int speed = 0;
    int stamina = 0;

    int total() const { return pow + speed + stamina; }
    friend bool operator==(const TeamStats&, const TeamStats&) = default;
};

/// The two lines of a team's name.
struct TeamName {
    std::string club;
    std::string nickname;
};

/// From 1 to `MaxTier`, by the sum of a team's three stats.
int tierOf(int statSum);

Color skinTint(float skinNumber);

/// From channels in 0..1, as kits are stored.
Color colorOfFractions(float red, float green, float blue);

/// For hair or a kit. Draws red, green, then blue.
Color randomTint();
/// Draws the picture, then the colour.
Hair randomHair();

/// Such as `readHair(keys::ExHair, side, member)`.
template <class... Indices> Hair readHair(const HairKeys& family, Indices... at) {
    return {family.type(at...).get(),
            Color::of(family.red(at...).get(), family.green(at...).get(), family.blue(at...).get())};
}

template <class... Indices> void writeHair(const Hair& hair, const HairKeys& family, Indices... at) {
    family.type(at...).set(hair.type);
    family.red(at...).set(hair.color.r);
    family.green(at...).set(hair.color.g);
    family.blue(at...).set(hair.color.b);
}

// A row of the team tables. Built-in teams have no hair of their own.

/// In the device's language.
TeamName builtInName(int team);
/// Each rounded down, so their total may fall short of the row's `statTotal`.
TeamStats builtInStats(int team);
Kit builtInKit(int team);
Look builtInLook(int team, const Hair& hair);

// The stored campaign team. Every stat is at least 1.

TeamName campaignName();
TeamStats campaignStats();
Kit campaignKit();
Look campaignLook(int member);

// The stored team that is registered for player versus player. Every stat is at least 1.

TeamName registeredName();
TeamStats registeredStats();
Kit registeredKit();
Look registeredLook(int member);

} // namespace kickvolt
