// The result panel, and the ways out of a finished match.

#include "figures/Scenery.h"
#include "foundation/DataManager.h"
#include "foundation/GameData.h"
#include "foundation/Sounds.h"
#include "match/Depths.h"
#include "match/GameScene.h"
#include "match/Records.h"

#include <utility>

namespace kickvolt {
namespace {

/// Makes room for the crown.
constexpr float WinPanelDrop = 54;

// Builds the panel that both endings share and hands it back, so that the caller can still hang a
// prize or laurels on it. The positions of the verdict and the button are the panel's own, so they
// move along when addLaurels lowers it.
Shared<Sprite> addResultPanel(Node& layer, std::string_view verdict, Callback ok) {
    auto panel = layer.add(makeSprite("ui/intable.png"), midCanvas(UiDepth::Result));
    panel->add(makeSprite(verdict), standingAt({160, 132}));
    panel->add(makeMenu({plainButton("ui/ib_ok", standingAt({160, 16}), std::move(ok))}));
    return panel;
}

// The currency is told by the prefix alone: 500 reads "@500" in Vexel and "#500" otherwise.
void showPrize(Node& panel, Prize prize) {
    panel.add(makeAmount(format(prize.inVexel ? "@%d" : "#%d", prize.amount)), standingAt({160, 90}));
}

/// Springs from a squashed shape, through the opposite one, into its own.
void springIn(Node& node, Vec2 from, Vec2 through) {
    // The squashed scale is set before the actions start, so the node is never drawn at its normal
    // shape first.
    node.setScale(from);
    node.run(act::sequence({act::scaleTo(0.12f, through), act::scaleTo(0.04f, Vec2{1, 1})}));
}

// Expects a panel that already stands in its final place, because the drop is taken from its
// current position.
void addLaurels(Node& layer, Node& panel) {
    panel.setPosition(panel.position() - Vec2{0, WinPanelDrop});
    springIn(*panel.add(makeSprite("ui/crown.png"), standingAt({160, 216}, 1)), {1.5f, 0.5f}, {0.8f, 1.2f});
    springIn(*panel.add(makeSprite("ui/ribbon.png"), {.at = {160, 228}, .z = 1}), {0.5f, 1.5f}, {1.2f, 0.8f});

    const auto rays = layer.add(makeSprite("ui/fx_win.png"), midCanvas(UiDepth::Rays));
    // The rays turn unseen from the start and light up after 0.16 seconds, which is the 0.12 plus
    // 0.04 that springIn needs to settle the crown and ribbon.
    setLit(*rays, false);
    rays->run(act::forever(act::rotateBy(2, 360)));
    rays->run(act::sequence({act::delay(0.16f), act::fadeIn(0.01f)}));
}

// With two players the picture names the winner, since neither of them is "you".
std::string_view verdictImage(bool twoPlayers, bool homeWon) {
    if (twoPlayers) return homeWon ? "ui/text_1pwin.png" : "ui/text_2pwin.png";
    return homeWon ? "ui/text_youwin.png" : "ui/text_youlose.png";
}

// The outcome is stored before the change of screen, so it is already in place when the next one
// starts.
void endLeague(LeagueOutcome outcome) {
    playButtonSound();
    keys::LeagueResult.set(outcome);
    goTo(Screen::GameAfter);
}

} // namespace

// Any leader other than the home team counts as a loss here. The OK button leads to doEnd unless a
// lost campaign match, or a win for which recordWin returns true, puts a league ending in its
// place.
void GameScene::GameEnd() {
    const bool won = leader() == TeamHome;
    strikeResultPoses(leader());

    Callback ok = [this] { doEnd(); };
    if (!won) {
        recordLoss(selectType);
        if (selectType == SelectCampaign) ok = LeagueLose;
    } else if (recordWin(selectType)) {
        ok = LeagueWin;
    }

    const auto panel = addResultPanel(*uiLayer, verdictImage(isTwoPlayer(), won), std::move(ok));
    if (won) addLaurels(*uiLayer, *panel);
    // payMatchPrize is called inside this branch, so a lone player who loses is neither shown a
    // prize nor has that call made for him.
    if (won || isTwoPlayer()) showPrize(*panel, payMatchPrize(!won));
}

// Runners take the pose at once. The others get it as their next state, which leaves what they are
// doing now untouched.
void GameScene::strikeResultPoses(PlayerTeam winner) {
    for (const PlayerTeam team : BothSides) {
        const AniState pose = team == winner ? AniCeremony : AniLose;
        for (Player& player : sides[team].players) {
            if (player.aniState == AniRun) {
                player.setState(pose);
            } else {
                player.nextState = pose;
            }
        }
    }
    // The beaten keeper does not wait: he takes the pose whatever state he is in.
    sides[opponentOf(winner)].keeper().setState(AniLose);
}

void GameScene::doEnd() {
    leaveWithMenuMusic(selectType == SelectCampaign ? Screen::Manager : Screen::Title);
}

void GameScene::LeagueWin() {
    endLeague(ResultWin);
}

void GameScene::LeagueLose() {
    endLeague(ResultLose);
}

// Lights the trophy that createPlayer made transparent. The second home figure must already have a
// bubble, because showBubble uses it without a check. The panel follows after four seconds.
void GameScene::LeagueEndEffect() {
    addChampionsWelcome(*uiLayer, g_WinData[keys::selectLeague.get()].leagueName.english);
    setLit(*home().players[0].trophy, true);
    home().players[1].showBubble(true);
    after(4, [this] { LeagueWinUI(); });
}

// The league's own prize goes straight to the gold, apart from the match prize that GameEnd
// handles, and then the same panel shows the amount.
void GameScene::LeagueWinUI() {
    const int prize = g_WinData[keys::selectLeague.get()].prize;
    DataManager::addGold(prize);
    showPrize(*addResultPanel(*uiLayer, "ui/text_youwin.png", [this] { doEnd(); }), {prize});
}

} // namespace kickvolt
