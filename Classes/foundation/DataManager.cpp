/*
 * Holds the data operations that take more than one plain read or write of a key: spending, year
 * achievements, logged looks, the pack list and the texts that depend on the language. Balances
 * and looks live in the stored keys, so the static functions need no instance; the instance
 * carries only the advertisement state.
 */
#include "foundation/DataManager.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "foundation/GameSharing.h"

#include <array>

namespace kickvolt {

namespace {

struct Pack {
    int gold = 0;
    int goldPrice = 0;
    int vexel = 0;
    std::string_view vexelPrice{};
};

// Pack n stands at index n - 1. Pack 1 gives 5000 gold for 10 Vexel, or 15 Vexel for $0.99.
constexpr std::array<Pack, 4> Packs{{
    {5'000, 10, 15, "$0.99"},
    {30'000, 50, 80, "$4.99"},
    {70'000, 100, 200, "$9.99"},
    {50'000, 100, 500, "$9.99"},
}};

// The texts run Korean, Japanese, English, and their line breaks are set by hand.
constexpr Translated ReviewRequest{
    "게임을 재밌게 즐기고 계시다면 리뷰를 남겨주세요.\n추가되었으면 하는 컨텐츠를 적어주시면\n업데이트시 "
    "참고하겠습니다.",
    "ゲームを楽しくしていたら\nレビューを残してください。\n追加を希望するコンテンツを 書いていただければ "
    "\nアップデートの時、参考にします。",
    "If you love the game,\nplease take a moment to rate it!\nIt would be a great boost to keep the updates."};

Pack packNumbered(int pack) {
    // An unknown number gives an empty Pack, so the InApp functions need no range check of their
    // own.
    return pack >= 1 && pack <= std::ssize(Packs) ? Packs[pack - 1] : Pack{};
}

bool spend(const Key<int>& purse, int price) {
    // A balance equal to the price is enough: 10 less 10 leaves 0. The check comes before the
    // subtraction, so a refusal changes nothing.
    if (purse.get() < price) return false;
    purse.add(-price);
    return true;
}

void logHair(const Hair& hair) {
    logDebug("%d, %d, %d, %d", hair.type, int{hair.color.r}, int{hair.color.g}, int{hair.color.b});
}

} // namespace

DataManager& DataManager::get_instance() {
    return services().get<DataManager>();
}

bool DataManager::spendGold(int price) {
    return spend(keys::Gold, price);
}

bool DataManager::spendVexel(int price) {
    return spend(keys::Vexel, price);
}

void DataManager::setYear(int years) {
    keys::YearEnd.set(years);
    for (int step = 0; step < std::ssize(AchievementYears); ++step) {
        // The achievements' numbers must follow one another in the order of AchievementYears: 3
        // years is step 1, so it unlocks FirstYearAchievement + 1.
        if (years == AchievementYears[step]) GameSharing::UnlockAchivement(FirstYearAchievement + step);
    }
}

void DataManager::setHair(int member, const Hair& hair) {
    writeHair(hair, keys::Hair, member);
    logHair(hair);
}

void DataManager::setExHair(int side, int member, const Hair& hair) {
    writeHair(hair, keys::ExHair, side, member);
    logHair(hair);
}

void DataManager::setSkinB(int member, float skin) {
    keys::SkinColor_B(member).set(skin);
    logDebug("%f", skin);
}

int DataManager::partOf(const Hair& hair, int part) {
    switch (part) {
    case HairPicture: return hair.type;
    case HairRed: return hair.color.r;
    case HairGreen: return hair.color.g;
    default: return hair.color.b;
    }
}

int DataManager::InAppGold(int pack) {
    return packNumbered(pack).gold;
}

int DataManager::InAppGoldPrice(int pack) {
    return packNumbered(pack).goldPrice;
}

int DataManager::InAppVexel(int pack) {
    return packNumbered(pack).vexel;
}

std::string_view DataManager::InAppVexelPrice(int pack) {
    // The view outlives the temporary Pack, because it points at a string literal.
    return packNumbered(pack).vexelPrice;
}

std::string_view DataManager::getFont() {
    // Only Japanese has a font of its own; every other language shares the second.
    return language() == Language::Japanese ? "fonts/Spoqa Han Sans JP Bold_subset.ttf" : "fonts/08SeoulNamsanEB.ttf";
}

std::string_view DataManager::getReview() {
    return ReviewRequest.text();
}

} // namespace kickvolt
