/*
 * Keeps best scores, packed team numbers and achievements under numbered keys, and words them for
 * two panels. A score is replaced only by a higher one, a packed number by whatever comes next,
 * and an achievement is only ever set. The key patterns also serve to tell records from other
 * saved values, which lets a copy of the progress leave them out.
 */
#include "desktop/LocalRecords.h"

#include "desktop/Panel.h"
#include "engine/Numbers.h"
#include "foundation/GameData.h"

#include <algorithm>
#include <array>

namespace kickvolt {

namespace {

// A family added here needs a place in `RecordPatterns` too, or isRecord() misses its keys and
// loading a copy of the progress replaces them.
constexpr KeyFamily<int> BestScore{"Local.Board%d"};
constexpr KeyFamily<double> PackedNumber{"Local.Packed%d"};
constexpr KeyFamily<bool> Achieved{"Local.Achievement%d"};
/// Each numbered by a board or an achievement.
constexpr std::array RecordPatterns{BestScore.pattern, PackedNumber.pattern, Achieved.pattern};

constexpr Translated BoardsTitle{"이 컴퓨터의 기록", "このパソコンの記録", "Records on this computer"};
constexpr Translated NoRecord{"기록 없음", "記録なし", "no record yet"};
constexpr Translated CampaignLine{"캠페인 진행: %s", "キャンペーン進行度: %s", "Campaign progress: %s"};
constexpr Translated CampaignScore{"%d점 (%s)", "%d点 (%s)", "%d (%s)"};
constexpr Translated StrengthLine{"팀파워: %s", "チームパワー: %s", "Team strength: %s"};
constexpr Translated PVPLine{"PVP 대전: %s", "PVP対戦: %s", "Player versus player: %s"};
constexpr Translated PVPScore{"%d위, %d승", "%d位、%d勝", "rank %d, wins %d"};

constexpr Translated AchievementsTitle{"업적 %d / %d", "実績 %d / %d", "Achievements %d / %d"};
constexpr Translated OneYearGoal{"1년 완주", "1年間プレイ", "Play a whole year"};
constexpr Translated YearsGoal{"%d년 완주", "%d年間プレイ", "Play %d years"};
constexpr Translated LeagueGoal{"%s 우승", "%s優勝", "Win %s"};
constexpr Translated EndingGoal{"엔딩 보기", "エンディングを見る", "See the ending"};
constexpr Translated WinsGoal{"PVP 대전 %d승", "PVP対戦で%d勝", "Win %d PVP matches"};

std::string campaignRecord() {
    const int score = bestScore(CampaignBoard);
    // Zero stands for no record, so a real score of 0 would read the same.
    if (score == 0) return std::string(NoRecord.text());
    // Keeps the index from 0 to LeagueCount - 1, whatever league the score works out to.
    const int league = std::clamp(leagueOfScore(score), 0, LeagueCount - 1);
    return format(CampaignScore.text(), score, g_WinData[league].leagueName.text());
}

std::string strengthRecord() {
    const int score = bestScore(StatSumBoard);
    return score == 0 ? std::string(NoRecord.text()) : std::to_string(score);
}

std::string pvpRecord() {
    const std::optional<s_PVPData> team = recordedTeam();
    if (!team) return std::string(NoRecord.text());
    // The submitted number dates from before the last match.
    const int wins = std::max(team->win, keys::PVPWin.get());
    return format(PVPScore.text(), rankOf(team->stats().total()), wins);
}

// The tests have only lower bounds, so their order matters: the PVP ids are taken first, and the
// ending before the leagues, whose test would accept any higher id. What remains counts as a year
// goal, so an id below FirstYearAchievement would index outside the array.
std::string achievementName(int id) {
    if (id >= FirstPVPAchievement) return format(WinsGoal.text(), AchievementWins[id - FirstPVPAchievement]);
    if (id == EndingAchievement) return std::string(EndingGoal.text());
    if (id >= FirstLeagueAchievement) {
        return format(LeagueGoal.text(), g_WinData[id - FirstLeagueAchievement].leagueName.text());
    }
    const int years = AchievementYears[id - FirstYearAchievement];
    return years == 1 ? std::string(OneYearGoal.text()) : format(YearsGoal.text(), years);
}

} // namespace

void recordScore(Board board, int score) {
    // With a best of 300, a score of 250 or another 300 changes nothing.
    if (score > bestScore(board)) BestScore(board).set(score);
}

int bestScore(Board board) {
    return BestScore(board).get();
}

// Replaces the old number even with a smaller one, since it describes a team and is not a score to
// beat.
void recordPackedNumber(Board board, double number) {
    PackedNumber(board).set(number);
}

std::optional<s_PVPData> recordedTeam() {
    // The team is spread over two boards, and both numbers are needed to rebuild it.
    return teamOfScores(PackedNumber(PVPTeamBoard).get(), PackedNumber(PVPKitBoard).get());
}

int rankOf(int strength) {
    const auto isStronger = [&](const TeamData& team) { return team.statTotal > strength; };
    // Equal teams share a rank: among strengths 90, 80, 80 and 70, a strength of 80 has one team
    // above it and ranks 2.
    return 1 + static_cast<int>(std::ranges::count_if(g_TeamData, isStronger));
}

void recordAchievement(int id) {
    Achieved(id).set(true);
}

bool hasAchieved(int id) {
    return Achieved(id).get();
}

bool isRecord(std::string_view key) {
    return std::ranges::any_of(RecordPatterns, [key](std::string_view pattern) {
        // "Local.Board%d" gives the stem "Local.Board", so "Local.Board3" leaves "3" to parse. The
        // stem is tested first because substr() throws when the key is shorter than it.
        const std::string_view stem = pattern.substr(0, pattern.find('%'));
        return key.starts_with(stem) && parseNumber<int>(key.substr(stem.size()));
    });
}

void showBoards() {
    showNotice(BoardsTitle.text(), format(CampaignLine.text(), campaignRecord()) + '\n' +
                                       format(StrengthLine.text(), strengthRecord()) + '\n' +
                                       format(PVPLine.text(), pvpRecord()));
}

void showAchievements() {
    std::vector<Goal> goals(AchievementCount);
    // Ids double as positions in the list, so they must run from 0 without gaps, and each needs a
    // name from achievementName().
    for (int id = 0; id < AchievementCount; ++id) goals[id] = {achievementName(id), Achieved(id).get()};
    showChecklist(format(AchievementsTitle.text(), std::ranges::count_if(goals, &Goal::reached), AchievementCount),
                  goals);
}

} // namespace kickvolt
