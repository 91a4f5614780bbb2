/*
 * Holds the fixed tables of a season: the leagues, the stages of a cup and the short month names.
 * Rows are found by position, so moving one changes what an index means.
 */
#include "foundation/GameData.h"

namespace kickvolt {

// The first number after the names never falls from one row to the next, and the second rises with
// every row.
constexpr std::array<WinData, LeagueCount> g_WinData{{
    {{"야채가게 김씨배 시합", "青物屋の山田さんリーグ", "Brown's Grocery Cup"}, 1, 300},
    {{"동네 향우회 기념대회", "町の和合会リーグ", "Lake Navi Cup"}, 2, 500},
    {{"5일장 기념 축구대회", "市場発展蹴球リーグ", "5-day Market Cup"}, 3, 1000},
    {{"벡셀초등학교배 축구대회", "ベクセル小學校蹴球リーグ", "North Schools' Cup"}, 3, 1500},
    {{"전자상가 화합축구리그", "電気商店街会リーグ", "PLX Bank Cup"}, 4, 2000},
    {{"벡셀전자 직장인 축구대회", "ベクセル電子勤め人リーグ", "PLX City Fest. Cup"}, 4, 3000},
    {{"동민 대축제", "地域大統合リーグ", "Governor Bill's Cup"}, 5, 4000},
    {{"내셔널 콜로세움", "ナショナルコロセウムリーグ", "National Amateur League"}, 5, 5000},
    {{"전국 조기축구리그", "全国早起きサッカーリーグ", "National Professional League"}, 6, 10000},
}};

// In playing order. Six stages take 64 teams to one winner, halving each time: 64, 32, 16, 8, 4,
// 2. The second and third texts are the same.
constexpr std::array<Translated, StageCount> g_MatchData{{
    {"64강전", "Preliminary match", "Preliminary match"},
    {"32강전", "1st round match", "1st round match"},
    {"16강전", "2nd round match", "2nd round match"},
    {"8강전", "Quarter final match", "Quarter final match"},
    {"4강전", "Semi final match", "Semi final match"},
    {"결승전", "Final match", "Final match"},
}};

// Plain text without translations, with January at index 0.
constexpr std::array<std::string_view, MonthCount> g_DateData{"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                                              "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

} // namespace kickvolt
