/*
 * Holds fifteen short hints on how the game plays, each in Korean, Japanese and English. They are
 * plain constant text, and nothing here ties them to the rules they describe. Figures such as the
 * 30% regained at half-time or the keeper's 50% are typed into all three languages, so a change to
 * those rules has to be carried into each text by hand.
 */
#include "foundation/GameData.h"

namespace kickvolt {

// Line breaks are set by hand and differ between the languages. Where a long English text spans
// two literals, there is no comma between them and the compiler joins them into one; a comma would
// start another element instead. The length in the type must follow the list: one hint too many
// does not compile, and one too few leaves an empty hint at the end.
constexpr std::array<Translated, 15> g_LoadingData{{
    {"PW는 공을 보낼수 있는 거리와\n상대방 스테미너 소모량에 영향을 줍니다.",
     "PWはボールを蹴飛ばす距離と\n相手のスタミナ消費量に影響を与えます。",
     "PW(Power) increases a shot distance and \n an attacking opponents power."},
    {"SPD는 캐릭터의 이동속도에 영향을 줍니다.", "SPDはキャラクターの素早さに影響を与えます。",
     "SPD(Speed) increases your team's movement speed."},
    {"STP는 스테미너의 최대치를 표시하는 수치입니다.\n낮을수록 빨리 지쳐서 능력치 저하가 심해집니다.",
     "STPはスタミナの最大量を示す数値です。\n低いほど早く疲れて能力値低下がひどくなります。",
     "When a player's STP is low, \nthe player gets tired and the player's ability decreases."},
    {"스테미너량에 따라 이동속도, 공을 보내는 거리,\n넘어졌다 다시 일어나는 속도등이 달라집니다.",
     "スタミナ量によって素早さ、ボールを蹴飛ばす距離、\nころんだ後また立ち上がる速度が変わります。",
     "Player's movement speed, a shot distance and \nstanding-up speed depends on the player's stamina."},
    {"골키퍼를 제외한 모든 선수들은\n공을 향해 무조건 달려갑니다.",
     "ゴールキーパー以外のすべての選手たちは\nボールを向けて必ず走って行きます。",
     "Every player except a goal keeper run to a ball."},
    {"공에 맞거나 다른선수와 부딪히면\n스테미너가 감소되며 쓰러집니다.",
     "ボールに当たるとか外の選手とぶつかったら\nスタミナが減って倒れます。",
     "If a player gets hit by a ball or bumps into another player,\nthe player will fall down and stamina will "
     "decrease."},
    {"공을 찰때 당기는 파워가 크면 클수록 멀리 날아가지만\n그에 반비례하여 정확도는 떨어집니다.",
     "ボールを蹴る時引っ張る力が大きいほど遠く飛んで行くけど\nそれに反比例して正確度は下がります。",
     "The farther a player kicks a ball, the lower targeting accuracy."},
    {"골키퍼는 공을 잡을 때마다 스테미너를 소모하므로\n슛시도가 많을수록 골 넣을 확률이 증가합니다.",
     "ゴールキーパーはボールをつかむ度ごとスタミナを使うから\nシュートトライが多いほどゴールの確率が上がります。",
     "Every time a goal keeper catches a ball, \n the goal keeper's stamina decreases. \n Many shot attempts increases "
     "shot success rates."},
    {"전반전이 끝나면 선수들은 스테미너를 30% 회복합니다.", "前半戦が終わったら選手たちはスタミナを30%回復します。",
     "At half-time, players' stamina is 30% recovered."},
    {"공 종류에 따라 날아가는 거리와 공이 튕기는 정도가 다릅니다.",
     "ボールの種類によって飛んで行く距離とボールが跳ね上がるほどが違います。",
     "There are several types of balls with different weight and elasticity."},
    {"선수들은 포지션별로 능력치가 다릅니다.", "選手たちはポジション別に能力値が違います。",
     "Player's stats vary by position."},
    {"게임은 게임시간으로 1년동안 진행되며\n1달에 하나의 리그에 참가 가능합니다.",
     "ゲームはゲーム時間で1年間進んで\n1か月ごとに一つのリーグに参加することができます。",
     "One campaign lasts one year in game time. \n Your team can enter a league once a month."},
    {"능력치를 잘 조절하여 원하는 방향으로 팀을 성장시켜 보세요.",
     "能力値を良くコントロールして望むスタイルのチームに育成してください。",
     "Train your team and become the best in the world!"},
    {"상대방의 포메이션에 맞춰 적잘한 포메이션을 선택해 보세요.",
     "相手のフォーメーションに対して適当なフォーメーションを選んでください。",
     "Strategically choose a different formation depending on an opponent."},
    {"골키퍼는 골을 먹었을 경우 스테미너를 50%회복,\n다음 골을 막을 확률이 줄어듭니다.",
     "ゴールキーパーは失点した場合、スタミナを50%回復して\n次の失点する確率が下がります。",
     "When a goal keeper doesn't block a ball, \n a goal keeper's stamina increase by 50% and \nblocking shots rates "
     "increase next time."},
}};

} // namespace kickvolt
