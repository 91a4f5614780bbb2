/*
 * Holds three short conversations, each line in Korean, Japanese and English. Code elsewhere
 * reaches them through one table of spans, by number: 0 is the opening, 1 the restart and 2 the
 * retirement. The lines answer one another, so their order within a conversation matters as much
 * as their wording.
 */
#include "foundation/GameData.h"

namespace kickvolt {

namespace {

// Line breaks are placed by hand for each language, so a reworded text needs its breaks set again.
// The length in the type must match the list: an extra line does not compile, while a missing one
// leaves an empty entry at the end.
constexpr std::array<Translated, 8> Opening{{
    {"뭔가 재밌는 일 없을까?", "何か面白いことないかな?", "Isn't there anything\ninteresting to do?"},
    {"재밌는거라. 축구 어때?", "面白いことか... サッカーはどうだ?", "How about playing soccer?"},
    {"축구? 너 축구 할 줄 알아?", "サッカー? あんたサッカーできる?", "Do you know how to play soccer?"},
    {"그냥 바로 공차서 골에 넣으면 되는거 아냐?", "何となくそのままボールを蹴って\nゴールしたらいいじゃない?",
     "It is a game kicking a ball\nand putting it in a goal, isn't it?"},
    {"그럼 그냥 아무 생각없이\n공만 보고 죽어라 뛰어가면 되겠구만?",
     "だったらそのまま考えなく\nボールだけ見て全力で走ればいいね?",
     "Well then, all I have to do is\njust run to a ball without thinking\nor any stress?"},
    {"그렇지.\n그러다 잡으면 냅다 골이나\n같은편에게 차버리면 되지.",
     "そうだな。\nそうするうちにボールをつかむと\n同じチームに蹴し飛ばせばいいんだ。",
     "I think that's right.\nAnd then if you catch a ball, pass it\nto the same side or kick it into a goal."},
    {"엄청 쉽구만! 그래 결정했어. 축구를 하자!", "超簡単だね!よし決めた。サッカーをやろう!",
     "Sounds good. Let's do it."},
    {"오케이! 그럼 친구들을 다 부를께!", "よっしゃ!それじゃ友達を全部呼ぶから!", "Okay. Let's call up our friends!"},
}};

constexpr std::array<Translated, 5> Restart{{
    {"심심하다.", "退屈だね。", "I'm bored."},
    {"슬 다시 시작해 볼까?", "そろそろ再び始めましょか?", "How about we start again?"},
    {"그래볼까? 이번에는 제대로 된 팀에 들어가 보자.", "そうするか?今度は真面なチームに入ろう。",
     "Agreed.\nLet's look for a real team this time."},
    {"받아주는 곳이 있을까?", "受けてくれる所が有るか?", "Is there a team we can join?"},
    {"뭐 그냥 쳐들어 가보는거지. 가자!", "まあ適当に攻め込むするだけだ。突撃!", "Well, I don't know. Just Let's go."},
}};

constexpr std::array<Translated, 6> Retirement{{
    {"여기 까진가?", "ここまでか?", "It's time to quit, isn't it?"},
    {"아쉽지만 그런 것 같아.", "残念だけどそう見たい。", "Well, it seems so."},
    {"그래..그래도 나름 재밌었지?", "そうか。でもなかなか面白かったんだな?", "But, it was very interesting and fun."},
    {"나쁘진 않았어.\n하지만 내년엔 더 뛰어난 팀을 꾸려\n다시 한번 도전해보자.",
     "悪くなかった。\nだけど来年はもっと良いチームを結成して\nもう一度挑戦してみよう。",
     "Yeah. Let's try again next year."},
    {"벌써 내년이 기대되는군.", "早くも来年か期待されてきた。", "I can't wait to join\nnext year's matches"},
    {"자 우리동네 최고가 될때까지 최선을 다하자!", "さあ内の町が最高になるまでがんばりましょ!",
     "Let's do our best until\nwe're number one in our town!"},
}};

} // namespace

// Spans allow conversations of 8, 5 and 6 lines to share one table. They copy nothing and point at
// the arrays above, which live as long as the program.
constexpr std::array<std::span<const Translated>, 3> g_EndingData{Opening, Restart, Retirement};

} // namespace kickvolt
