/*
 * Runs two popups of the title: one registers the campaign team for PVP at a price in Vexel, the
 * other pays for a campaign that has ended. Registration shows the registered team beside the
 * campaign's and copies the second over the first when the player confirms. The reward is worked
 * out, paid and marked as settled before its popup is built, so the popup only reports it.
 */
#include "foundation/DataManager.h"
#include "frontend/TeamRecords.h"
#include "frontend/TitleScene.h"
#include "widgets/Popup.h"

namespace kickvolt {

namespace {

constexpr int RegistrationPrice = 5;
constexpr float OldColumn = 130;
constexpr float NewColumn = 386;

struct Heading {
    Vec2 foot;
    Translated words;
};

// The last two headings use the same x as the calls of addTeamColumn, so that each stands above
// its own team.
constexpr std::array<Heading, 4> RegistrationHeadings{{
    {{258, 192},
     {"팀의 데이터를 갱신하시겠습니까?", "チームデータを更新しますか?", "Would you like to register new team data?"}},
    {{258, 172},
     {"등록된 팀은 PVP에서 사용 가능합니다.", "登録されたチームはPVPで使うことかできます。",
      "A team which registered can join the PVP mode."}},
    {{OldColumn, 136}, {"이전 팀 데이터", "以前チームデータ", "Prev. Team Data"}},
    {{NewColumn, 136}, {"갱신할 데이터", "登録するチームデータ", "New Team Data"}},
}};

/// Two lines, of which one may hold a "%d" for the team's stat total.
struct RewardText {
    Translated first;
    float firstY;
    Translated second;
    float secondY;
};

// The place of the "%d" depends on the language: Korean and Japanese have it in the first line,
// English in the second.
constexpr RewardText RetirementReward{
    {"팀파워 %d 팀으로 은퇴하여 아래와 같은", "チームパワー%dチームで引退して",
     "You have received a retirement reward for"},
    146,
    {"은퇴 보상을 받았습니다.", "以下のような引退報酬を受けました", "your team's total career stat %d"},
    123};
constexpr RewardText NoReward{
    {"팀파워가 낮은 관계로 은퇴 보상을", "チームパワーが低い訳で引退報酬を", "Your team's stats are too low to"},
    123,
    {"받지 못했습니다.", "受けるのができなかったです。", "receive a retirement reward."},
    100};
constexpr RewardText EndingReward{
    {"팀파워 %d 팀으로 우승하여 아래와 같은", "You have received a ending reward for",
     "You have received a ending reward for"},
    146,
    {"우승 보상을 받았습니다.", "your team's total career stat %d", "your team's total career stat %d"},
    100};

void addTeamColumn(Node& table, float x, const TeamName& name, int tier) {
    table.add(makeText(name.club, 15, PaleGold), standingAt({x, 106}));
    table.add(makeText(name.nickname, 17, PaleGold), standingAt({x, 85}));
    table.add(makeText(format("Tier %d", tier), 15), standingAt({x, 69}));
}

} // namespace

void TitleScene::createRegist() {
    const auto table = menuLayer->add(localSprite("ui/regist_table.png"), midCanvas());
    const auto confirm = localButton(
        "ui/pb_reok", onPanel({400, 8}), [this] { doResist(); }, Lock::Pictured);
    // This only greys out the button. The payment itself is decided by spendVexel in doResist.
    confirm->setEnabled(DataManager::getVexel() >= RegistrationPrice);
    table->add(makeMenu({localButton("ui/pb_cancel", onPanel({4, 8}), [this] { doClose(); }), confirm}));

    for (const auto& [foot, words] : RegistrationHeadings)
        table->add(makeText(words.text(), 17, Black), standingAt(foot));
    // Before the first registration there is no old team, and its column stays empty below the
    // heading.
    if (keys::PVPCheck.get()) addTeamColumn(*table, OldColumn, registeredName(), keys::PVPTier.get());
    addTeamColumn(*table, NewColumn, campaignName(), keys::Tier.get());
}

void TitleScene::doResist() {
    // The old registration is overwritten only if the price was paid. The popup closes either way.
    if (DataManager::spendVexel(RegistrationPrice)) registerCampaignTeam();
    doClose();
}

void TitleScene::createResult() {
    openPopup(TitlePopupState::Reward);
    // Taken once and used for both the reward and the text, so the total shown is the one that was
    // paid for.
    const int total = campaignStats().total();
    const int reward = campaignReward(eventType, keys::RetireType.get(), total);
    DataManager::addVexel(reward);
    // In the frame of the payment, so that closing the game now cannot earn it twice.
    keys::EventType.set(EventRestart);

    const auto table = addPopupFrame(*popupLayer);
    addOkButton(*table, [this] { doClose(); });
    // An ending shows its amount even when that is 0. A retirement that earns nothing, such as one
    // at a total of 254, gets the NoReward text and no amount.
    const bool showsAmount = eventType == EventEnding || reward > 0;
    // The text is chosen by eventType and not by the key, which already reads EventRestart here.
    const RewardText& text = eventType == EventEnding ? EndingReward : showsAmount ? RetirementReward : NoReward;
    // Both lines are given the total, since either may be the one that holds the "%d".
    addPopupLine(*table, format(text.first.text(), total), text.firstY);
    addPopupLine(*table, format(text.second.text(), total), text.secondY);
    if (showsAmount) table->add(makeAmount(format("@%d", reward)), {.at = {194, 77}});
}

} // namespace kickvolt
