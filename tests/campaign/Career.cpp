/*
 * Drives a campaign by scripted taps and keeps a second set of accounts beside it. playLeague
 * chains enterLeague, kickOff and playMatch, and playMatch relies on playToResult, which works out
 * gold, wins and losses from the score. checkBooks then compares these totals with the stored
 * keys, so a step that changes them must do so before that call. The save folder outlasts each
 * launch, while reopen replaces the running game.
 */
#include "Career.h"

#include "driver/Stage.h"
#include "foundation/Keys.h"
#include "match/GameScene.h"

#include <algorithm>
#include <map>

namespace kickvolt {

namespace {

constexpr std::array LeaguePrizes{300, 500, 1000, 1500, 2000, 3000, 4000, 5000, 10'000};
constexpr std::array LeagueRounds{1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr int GoldPerGoal = 50;

bool shows(const Shared<Node>& node, std::string_view image) {
    const auto sprite = std::dynamic_pointer_cast<Sprite>(node);
    return sprite && sprite->texture() == textures().get(image);
}

/// The name on the box that is paired with the blue one in the bracket's highest row.
std::string opponentOnBracket() {
    std::map<float, std::map<float, Shared<Node>>> rows;
    for (const auto& node : frontToBack(director().scene())) {
        if (shows(node, "ui/miniteamtable_b.png") || shows(node, "ui/miniteamtable_r.png")) {
            // Sorted by height and then from left to right, so the last row is the highest and
            // neighbours in it form the pairs.
            rows[node->position().y][node->position().x] = node;
        }
    }
    std::vector<Shared<Node>> round;
    for (const auto& [x, box] : rows.rbegin()->second) round.push_back(box);
    for (std::size_t place = 0; place < round.size(); ++place) {
        // Flipping the lowest bit finds the partner: place 2 gives 3, and 3 gives 2.
        if (shows(round[place], "ui/miniteamtable_b.png")) return visibleTexts(round.at(place ^ 1)).at(1);
    }
    return "nobody";
}

bool isFinalNext() {
    return keys::Victory.get() + 1 == LeagueRounds[keys::selectLeague.get()];
}

} // namespace

Career::Career() {
    reopen();
}

void Career::reopen() {
    // The calls are recorded in the game that emplace destroys, so they are gathered first. On the
    // constructor's call there is no game yet.
    if (game) earlierAchievements = achievements();
    game.emplace(Options{.dataFolder = saves.path(), .mode = LaunchMode::Campaign});
    game->game.launch();
    game->wait(1);
    checkBooks();
}

void Career::hearDialogue() {
    ASSERT_EQ(game->sceneName(), "OpeningScene");
    for (int taps = 0; taps < 9 && game->sceneName() == "OpeningScene"; ++taps) game->run("wait 10 \n tap 640 400");
}

void Career::enterLeague(int league) {
    game->run("click ui/b_gamestart.png");
    const std::string card = format("click ui/b_league%d.png", league + 1);
    // The loop's test is also the click: fails tries the card, and a drag follows only if that did
    // not work.
    for (int drags = 0; drags < 9 && game->fails(card); ++drags) game->run("drag 900 400 600 400 \n wait 90");
    ASSERT_EQ(keys::selectLeague.get(), league);
}

void Career::kickOff() {
    std::optional<std::string> shown;
    if (game->sceneName() == "MatchScene") {
        shown = opponentOnBracket();
        game->run("click ui/b_next.png");
    }
    game->run("click ui/b_next.png");
    const std::string& played = game->scene<GameScene>().away().sheet.name;
    // From the formation screen no opponent was read, and the name is then compared with itself.
    EXPECT_EQ(played, shown.value_or(played));
}

bool Career::playToResult(int headStart) {
    const int league = keys::selectLeague.get();
    const int matchPrize = keys::MatchPrice.get();
    // Read before the match is played, so that the prize rests on the round as it stood at
    // kick-off.
    const bool isFinal = isFinalNext();
    auto& match = game->scene<GameScene>();
    match.home().score = headStart;
    game->run("autoplay");

    // A level score counts as a loss. With a head start of 2 and a result of 5:1, the goals bring
    // 50 * 3 = 150, and the match prize comes on top.
    const bool won = match.home().score > match.away().score;
    ++(won ? wins : losses);
    gold += GoldPerGoal * (match.home().score - headStart);
    if (won) gold += matchPrize + (isFinal ? LeaguePrizes[league] : 0);
    return won;
}

bool Career::playMatch(int headStart) {
    const bool isFinal = isFinalNext();
    const bool won = playToResult(headStart);
    game->run("click ui/ib_ok.png");
    EXPECT_EQ(game->sceneName(), won && !isFinal ? "ManagerScene" : "GameAfterScene");
    checkBooks();
    return won;
}

void Career::abandonMatch() {
    game->run("wait 240 \n click ui/b_pause.png \n click ui/b_abandon.png \n click ui/pb_ok.png");
    ++losses;
    checkBooks();
}

bool Career::playLeague(int league) {
    enterLeague(league);
    for (int round = 0; round < LeagueRounds[league]; ++round) {
        // For the first round, enterLeague has already gone through the hub.
        if (round > 0) game->run("click ui/b_gamestart.png");
        kickOff();
        if (!playMatch()) return false;
    }
    return true;
}

void Career::leaveStadium() {
    game->run("wait 245 \n click ui/ib_ok.png");
    checkBooks();
}

void Career::collectReward() {
    ASSERT_EQ(game->sceneName(), "TitleScene");
    game->run("click ui/pb_cancel.png");
}

std::vector<int> Career::achievements() const {
    constexpr std::string_view Request = "openAchievement(";
    std::vector<int> ids = earlierAchievements;
    for (const std::string& call : game->activityCalls) {
        if (!call.starts_with(Request)) continue;
        // stoi stops at the first character that is no digit, so "7)" gives 7.
        const int id = std::stoi(call.substr(Request.size()));
        if (std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    return ids;
}

void Career::checkBooks() const {
    EXPECT_EQ(keys::Gold.get(), gold);
    EXPECT_EQ(keys::Win.get(), wins);
    EXPECT_EQ(keys::Lose.get(), losses);
}

} // namespace kickvolt
