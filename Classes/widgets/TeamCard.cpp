/*
 * Gathers a team's name, stats and looks into one portrait, whatever the source of the team, and
 * shows it as a card. The constructor makes its labels empty and fills them through the same
 * methods that change them later, so first and later contents get the same format and width limit.
 */
#include "widgets/TeamCard.h"

#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr float CardMiddle = 68;
// The figures stand at x = 34, 68 and 102, so the middle one is on CardMiddle.
constexpr float FigureSpacing = 34;
constexpr float StatSpacing = 20;

} // namespace

TeamPortrait builtInPortrait(int team, const ShownHair& hair) {
    return {builtInName(team),
            builtInStats(team),
            {builtInLook(team, hair[0]), builtInLook(team, hair[1]), builtInLook(team, hair[2])}};
}

TeamPortrait campaignPortrait() {
    return {campaignName(), campaignStats(), {campaignLook(0), campaignLook(1), campaignLook(2)}};
}

TeamPortrait registeredPortrait() {
    return {registeredName(), registeredStats(), {registeredLook(0), registeredLook(1), registeredLook(2)}};
}

// Each head is drawn by itself, so two may get the same hair.
ShownHair randomShownHair() {
    ShownHair hair;
    for (Hair& head : hair) head = randomHair();
    return hair;
}

ShownFigures addFigureRow(Node& card, const ShownLooks& looks, float ground) {
    ShownFigures figures;
    for (int i = 0; i < ShownMembers; ++i) {
        figures[i] = card.add(std::make_shared<DressedFigure>(looks[i]),
                              {.at = {FigureSpacing * (i + 1), ground}, .scale = 2, .z = 2});
    }
    return figures;
}

// The Sprite base is complete before `figures` is initialised, so the row can already be added to
// this card.
TeamCard::TeamCard(const TeamPortrait& team, CardStyle cardStyle)
    : Sprite("ui/teamtable.png"), style(cardStyle), figures(addFigureRow(*this, team.looks, 72)) {
    // Row 0 lies at statsBottom: with the default of 26, the heights are 26, 46 and 66.
    const auto addStat = [this](int row) {
        return add(makeText("", 15), standingAt({CardMiddle, style.statsBottom + StatSpacing * row}));
    };
    nameLabel = add(makeText("", 15, Black), standingAt({CardMiddle, 192}));
    nicknameLabel = add(makeText("", 17, Yellow), standingAt({CardMiddle, 169}));
    powLabel = addStat(2);
    speedLabel = addStat(1);
    staminaLabel = addStat(0);
    showName(team.name);
    showStats(team.stats);
}

void TeamCard::showName(const TeamName& name) {
    nameLabel->setText(name.club);
    nicknameLabel->setText(name.nickname);
    // Fitting comes after both texts are set, because it must measure the new ones.
    fitWidth(*nameLabel, CardTextWidth);
    fitWidth(*nicknameLabel, CardTextWidth);
}

void TeamCard::showStats(const TeamStats& stats) {
    powLabel->setText(format("%s %d", style.powerCaption, stats.pow));
    speedLabel->setText(format("SPD %d", stats.speed));
    staminaLabel->setText(format("STP %d", stats.stamina));
}

void TeamCard::showLooks(const ShownLooks& looks) {
    for (int i = 0; i < ShownMembers; ++i) figures[i]->dress(looks[i]);
}

Shared<TeamCard> makeTeamCard(const TeamPortrait& team, CardStyle style) {
    return std::make_shared<TeamCard>(team, style);
}

} // namespace kickvolt
