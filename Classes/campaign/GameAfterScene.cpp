// What the end of a league says, shows and leads to.

#include "campaign/GameAfterScene.h"

#include "campaign/Season.h"
#include "engine/Random.h"
#include "figures/Scenery.h"
#include "foundation/GameData.h"
#include "foundation/GameSharing.h"
#include "foundation/Sounds.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr float BubbleTextSize = 15;

constexpr Translated VictoryLine{"어떠냐 이게 우리의 힘이다!", "どうだ、これかおれたちの力だ!", "We are Victory!"};
constexpr Translated NextLeagueLine{"다음엔 %s다!", "次は%sだ!", "Next is %s"};
constexpr std::array<Translated, 3> DefeatLines{{
    {"슬퍼하지 말자 다음에 이기면 돼", "悲しむな。次に勝ったらいい。", "We can make it next time."},
    {"이 굴욕 잊지 않겠다", "この屈辱、忘れない。", "I'll never forgot this defeat."},
    {"최선을 다했으니 이걸로 된건가?", "頑張ったからこれでいいのか?", "I did my best. It is enough."},
}};

// Half of the draws look ahead to the next league, if there is one. The first test of `hasNext`
// also keeps `league + 1` inside `g_WinData`: of the leagues 0 to 8, the last has no successor. An
// `UnlockLeague` equal to `LeagueCount` means that all are won.
std::string drawWinLine(int league) {
    const bool looksAhead = randomInt(1, 2) == 2;
    const bool hasNext = league + 1 < LeagueCount && keys::UnlockLeague.get() < LeagueCount;
    if (!looksAhead || !hasNext) return std::string(VictoryLine.text());
    return format(NextLeagueLine.text(), g_WinData[league + 1].leagueName.text());
}

} // namespace

Shared<Scene> GameAfterScene::createScene() {
    return std::make_shared<GameAfterScene>();
}

// `isTitle` and `league` are read from the keys before this body runs, and the rest of the scene
// goes by them.
GameAfterScene::GameAfterScene() {
    addStadium(*fieldLayer, keys::BGType.get(), FarPosts::LikeNearPosts);
    // Comes before the texts, which are spoken by entries of `players`.
    createPlayer();
    if (isTitle) {
        // Also sent by the winning match; a second unlock changes nothing.
        GameSharing::UnlockAchivement(leagueAchievement(league));
        createWinUI();
    } else {
        // Waits out the one-second fade from black that is started below.
        after(1, [this] { createLoseUI(); });
    }
    uiLayer->add(makeSprite("ui/blackbg.png"), midCanvas(10))->run(act::fadeOut(1));
}

// The first figure holds the trophy and the second speaks, so this needs the squad that
// `createPlayer` adds for a title. The prize and the OK button follow after 4 seconds.
void GameAfterScene::createWinUI() {
    addChampionsWelcome(*uiLayer, g_WinData[league].leagueName.text());
    players[0].trophy->setOpacity(Opaque);
    players[1].say(drawWinLine(league), BubbleTextSize);
    after(4, [this] { LeagueWinUI(); });
}

void GameAfterScene::LeagueWinUI() {
    // Only shown: the match paid it with the win.
    uiLayer->add(makeAmount(format("#%d", g_WinData[league].prize)), midCanvas(1))->run(prizePop());
    addOkButton();
}

// The button follows 2 seconds after the line, so 3 seconds after the scene was built.
void GameAfterScene::createLoseUI() {
    // Draws from 1 to 3, then takes 1 off to get an index from 0 to 2.
    const int line = randomInt(1, static_cast<int>(DefeatLines.size())) - 1;
    players[0].say(DefeatLines[line].text(), BubbleTextSize);
    after(2, [this] { LeagueLoseUI(); });
}

void GameAfterScene::LeagueLoseUI() {
    addOkButton();
}

void GameAfterScene::addOkButton() {
    const Placement where = standingOnCanvas({640, 32});
    uiLayer->add(makeMenu({plainButton("ui/ib_ok", where, [this] { doEnd(); })}), 1);
}

void GameAfterScene::doEnd() {
    // The button stays on screen after the press, and a second one must not close the campaign
    // again.
    if (endPressed) return;
    endPressed = true;
    playMusic(MenuMusic);
    playButtonSound();

    // The campaign is closed only if the stored state says that it has ended, and `closeCampaign`
    // then names the next screen. Otherwise the way leads back to the hub.
    const auto end = storedCampaignEnd();
    goTo(end ? closeCampaign(*end) : Screen::Manager);
}

} // namespace kickvolt
