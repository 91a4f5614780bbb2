// Every screen that puts up a team card shows that team's own three stats on it.

#include "widgets/TeamCard.h"
#include "campaign/Bracket.h"
#include "desktop/LocalRivals.h"
#include "driver/Stage.h"
#include "engine/Input.h"
#include "foundation/Callbacks.h"
#include "support/TestGame.h"

#include <algorithm>
#include <map>

namespace kickvolt {
namespace {

using testing::IsSupersetOf;

// Built-in teams whose three stats all differ, so that a stat shown in another's place shows.
/// 360 points, shared 27, 53 and 20.
constexpr int Sprinters = 62;
/// 310 points, shared 25, 49 and 26.
constexpr int Climbers = 33;

using CardTexts = std::vector<std::string>;

/// The texts of each card of the running scene, in the order in which the cards were put up.
std::vector<CardTexts> cardsShown() {
    std::vector<CardTexts> cards;
    for (const Shared<Node>& node : frontToBack(director().scene())) {
        if (std::dynamic_pointer_cast<TeamCard>(node)) cards.push_back(visibleTexts(node));
    }
    std::ranges::reverse(cards);
    return cards;
}

class TeamCards : public GameTest {
protected:
    TeamCards() {
        // The rival of player versus player is sent by the test.
        activityAnswers = false;
        keys::isContinue.set(true);
        keys::Name.set("Riverside");
        keys::Team.set("Rockets");
        keys::POW.set(101);
        keys::SPEED.set(123);
        keys::STEMINA.set(87);
        keys::Tier.set(tierOf(101 + 123 + 87));
        keys::PVPCheck.set(true);
        keys::PVPPOW.set(131);
        keys::PVPSPEED.set(79);
        keys::PVPSTEMINA.set(104);
        keys::EnemyType.set(Sprinters);
        keys::Type1p.set(Sprinters);
        keys::Type2p.set(Climbers);
    }

    /// Answers the formation screen's search as another player's device would.
    void sendRival(int team) {
        callbacks::PVPMyInfoSend("Me", 7);
        wait(2);
        const s_PVPData rival = builtInRival(team);
        callbacks::PVPEnemyInfoSend(static_cast<double>(rival.data), static_cast<double>(rival.data2), rival.name,
                                    rival.rank);
        wait(3);
    }

    const CardTexts campaign{"Riverside", "PW 101", "SPD 123", "STP 87"};
    // Until an opponent comes, the registered team's card bears no name.
    const CardTexts registered{"PW 131", "SPD 79", "STP 104"};
    const CardTexts sprinters{builtInName(Sprinters).club, "PW 97", "SPD 190", "STP 72"};
    const CardTexts climbers{builtInName(Climbers).club, "PW 77", "SPD 151", "STP 80"};
};

TEST_F(TeamCards, EachScreenShowsTheStatsOfItsOwnTeams) {
    const CardTexts climbingRival{builtInName(Climbers).nickname, "POW 77", "SPD 151", "STP 80"};
    const struct {
        const char* screen;
        MatchMode mode;
        /// By the card's place in the order in which the screen puts them up.
        std::map<std::size_t, CardTexts> cards;
    } screens[]{
        {"SelectScene", SelectCampaign, {{Climbers, climbers}, {Sprinters, sprinters}}},
        {"FormationScene", SelectCampaign, {{0, campaign}, {1, sprinters}}},
        {"FormationScene", Select1PVsCPU, {{0, sprinters}, {1, climbers}}},
        {"FormationScene", SelectPVP, {{0, registered}, {1, climbingRival}}},
        {"VSScene", SelectCampaign, {{0, campaign}, {1, sprinters}}},
        {"VSScene", Select1PVsCPU, {{0, sprinters}, {1, climbers}}},
        {"VSScene", SelectPVP, {{0, registered}}},
        {"ManagerScene", SelectCampaign, {{0, campaign}}},
    };
    for (const auto& [screen, mode, cards] : screens) {
        SCOPED_TRACE(format("%s in mode %d", screen, mode));
        keys::SelectType.set(mode);
        run(format("open %s", screen));
        if (mode == SelectPVP && screen == std::string_view("FormationScene")) sendRival(Climbers);

        const std::vector<CardTexts> shown = cardsShown();
        for (const auto& [place, texts] : cards) {
            ASSERT_LT(place, shown.size());
            EXPECT_THAT(shown[place], IsSupersetOf(texts)) << "card " << place;
        }
    }
}

/// The box on the bracket that bears the nickname, as the player sees it.
Shared<Sprite> boxOf(std::string_view nickname) {
    for (const Shared<Node>& node : frontToBack(director().scene())) {
        auto box = std::dynamic_pointer_cast<Sprite>(node);
        if (!box) continue;
        const bool isBox = box->texture() == textures().get("ui/miniteamtable_b.png") ||
                           box->texture() == textures().get("ui/miniteamtable_r.png");
        if (isBox && std::ranges::count(visibleTexts(box), nickname) > 0) return box;
    }
    return nullptr;
}

TEST_F(TeamCards, ATouchOnTheBracketShowsTheStatsOfTheTeamTouched) {
    constexpr int League = 1;
    Bracket bracket{League, 0, 0, {}};
    for (int slot = 0; slot < bracketLength(League); ++slot) bracket.slots.push_back({30 + slot, 0});
    bracket.slots[0].team = 0;
    bracket.slots[1].team = Sprinters;
    storeBracket(bracket);
    keys::selectLeague.set(League);
    keys::isLeague.set(true);
    keys::Victory.set(0);
    run("open MatchScene");

    for (const auto& [nickname, card] :
         {std::pair{std::string("Rockets"), campaign}, std::pair{builtInName(Sprinters).nickname, sprinters}}) {
        SCOPED_TRACE(nickname);
        const Shared<Sprite> box = boxOf(nickname);
        ASSERT_TRUE(box);
        const Vec2 middle = box->toCanvas().apply({box->size().width / 2, box->size().height / 2});
        run(format("tap %d %d", static_cast<int>(middle.x), static_cast<int>(middle.y)));
        EXPECT_THAT(cardsShown(), testing::ElementsAre(IsSupersetOf(card)));
    }
}

} // namespace
} // namespace kickvolt
