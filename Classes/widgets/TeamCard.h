#pragma once

#include "engine/Label.h"
#include "widgets/DressedFigure.h"

#include <array>

namespace kickvolt {

/// The room for a line of text on a card.
inline constexpr float CardTextWidth = 116;

using ShownLooks = std::array<Look, ShownMembers>;
using ShownHair = std::array<Hair, ShownMembers>;
using ShownFigures = std::array<Shared<DressedFigure>, ShownMembers>;

/// All that a team card shows.
struct TeamPortrait {
    TeamName name;
    TeamStats stats;
    ShownLooks looks;
};

TeamPortrait builtInPortrait(int team, const ShownHair& hair);
TeamPortrait campaignPortrait();
TeamPortrait registeredPortrait();

ShownHair randomShownHair();

/// Stands the figures side by side on a card of the usual width, with their feet at height `ground`.
ShownFigures addFigureRow(Node& card, const ShownLooks& looks, float ground);

/// The little ways in which one screen's cards differ from another's.
struct CardStyle {
    float statsBottom = 26;
    std::string_view powerCaption = "PW";
};

/// A team's two name lines, three of its players and its stats.
class TeamCard : public Sprite {
public:
    explicit TeamCard(const TeamPortrait& team, CardStyle cardStyle = {});

    void showName(const TeamName& name);
    void showStats(const TeamStats& stats);
    void showLooks(const ShownLooks& looks);

private:
    CardStyle style;
    Shared<Label> nameLabel;
    Shared<Label> nicknameLabel;
    Shared<Label> powLabel;
    Shared<Label> speedLabel;
    Shared<Label> staminaLabel;
    ShownFigures figures;
};

Shared<TeamCard> makeTeamCard(const TeamPortrait& team, CardStyle style = {});

} // namespace kickvolt
