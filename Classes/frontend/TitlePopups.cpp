/*
 * Opens the title's popups for quitting, for a review, for the poster and for retirement, and
 * carries out what the player confirms. popupState names the one that is open, and their ways of
 * closing lead through doClose. Retirement pays nothing itself but leaves an event in the store,
 * for which createResult pays later.
 */
#include "foundation/Campaign.h"
#include "foundation/GameSharing.h"
#include "foundation/Sounds.h"
#include "frontend/TitleScene.h"
#include "widgets/Popup.h"

namespace kickvolt {

using enum TitlePopupState;

namespace {

constexpr Translated RetireWarning1{"은퇴하면 골드와 벡셀를 제외한", "引退するとゴールドとベクセル以外の",
                                    "All data except golds and vexels"};
constexpr Translated RetireWarning2{"기존 데이터가 모두 초기화 됩니다.", "元のデータが全て初期化されます。",
                                    "will be deleted."};
constexpr Translated RetireQuestion{"정말로 은퇴하시겠습니까?", "本当に、引退しますか?",
                                    "Are you sure you want to retire?"};

} // namespace

void TitleScene::createExit() {
    openPopup(Exit);
    const auto table = popupLayer->add(makeSprite("ui/popup_table.png"), midCanvas());
    table->add(localSprite("ui/quit.png"), onPanel({167, 66}));
    addCancelAndOk(
        *table, [this] { doClose(); }, gameEnd);
}

void TitleScene::gameEnd() {
    director().quit();
}

void TitleScene::createReview() {
    openPopup(Review);
    addReviewPopup(*topLayer, [this] { doClose(); });
}

void TitleScene::createPoster() {
    // The poster is opened from the exhibition menu, so the state passes from Exhibition to Poster
    // without returning to None.
    popupState = Poster;
    addDimmer(*topLayer);
    // The whole poster is one button for doPaid, and the close button sits on it in a menu of its
    // own.
    const auto poster = makeButton({localised("free/poster.png")}, [this] { doPaid(); });
    poster->setPosition(canvasSize().centre());
    poster->add(makeMenu({plainButton("ui/b_x", onCanvas({928, 532}), [this] { doClose(); })}));
    topLayer->add(makeMenu({poster}));
}

void TitleScene::doPaid() {
    GameSharing::ShowPaid();
    doClose();
}

void TitleScene::createRetire() {
    if (popupState != None) return;
    openPopup(Retirement);
    playButtonSound();

    const auto table = addPopupFrame(*popupLayer);
    addCancelAndOk(
        *table, [this] { doClose(); }, [this] { doRetire(); });
    addPopupLine(*table, RetireWarning1.text(), 146);
    addPopupLine(*table, RetireWarning2.text(), 123);
    addPopupLine(*table, RetireQuestion.text(), 77);
}

void TitleScene::doRetire() {
    // Guards the reset below, so that a call without the open question cannot wipe the season.
    if (popupState != Retirement) return;
    playButtonSound();
    resetSeason();
    keys::MonthCheck.set(0);
    // EventRetire waits in the store until createResult has paid and replaced it. RetireHalfReward
    // makes campaignReward halve the sum, rounding down, so 5 becomes 2.
    keys::EventType.set(EventRetire);
    keys::RetireType.set(RetireHalfReward);
    goTo(Screen::Opening);
}

} // namespace kickvolt
