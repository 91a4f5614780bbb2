#pragma once

#include "foundation/Language.h"
#include "foundation/Team.h"

namespace kickvolt {

/// Which screen asked for the last advertisement.
enum RewardContext : int { RewardContextNone, RewardContextTitle, RewardContextMatch };

/// One number of a head of hair. Any other value reads as blue.
enum HairPart : int { HairPicture = 1, HairRed, HairGreen, HairBlue };

/// The settings, currencies, looks and records that many screens share, and the shop's price lists.
class DataManager {
public:
    static DataManager& get_instance();

    /// A rewarded video is ready.
    bool adCanShow = false;
    RewardContext rewardContext = RewardContextNone;

    static int getGold() { return keys::Gold.get(); }
    static void setGold(int gold) { keys::Gold.set(gold); }
    static int getVexel() { return keys::Vexel.get(); }
    static void setVexel(int amount) { keys::Vexel.set(amount); }
    /// Both stop at the int limit.
    static void addGold(int amount) { keys::Gold.add(amount); }
    static void addVexel(int amount) { keys::Vexel.add(amount); }
    /// Both take nothing and give false when the player has too little.
    [[nodiscard]] static bool spendGold(int price);
    [[nodiscard]] static bool spendVexel(int price);

    static bool getBGM() { return keys::SOUND.get(); }
    static void setBGM(bool on) { keys::SOUND.set(on); }
    static bool getFX() { return keys::FX.get(); }
    static void setFX(bool on) { keys::FX.set(on); }
    static bool getEFF() { return keys::EFFECT.get(); }
    static void setEFF(bool on) { keys::EFFECT.set(on); }
    static int getHome() { return keys::HomeButton.get(); }
    static void setHome(int flag) { keys::HomeButton.set(flag); }

    static int getTeamUnlock(int team) { return keys::TeamUnlock(team).get(); }
    static void setTeamUnlock(int team, int value) { keys::TeamUnlock(team).set(value); }
    static int getExTier() { return keys::ExMAXTier.get(); }
    static void setExTier(int tier) { keys::ExMAXTier.set(tier); }
    static int getGoalCount(int member) { return keys::GoalCount(member).get(); }
    static void setGoalCount(int member, int goals) { keys::GoalCount(member).set(goals); }
    static int getYear() { return keys::YearEnd.get(); }
    /// Also unlocks the achievement for 1, 3 or 10 years.
    static void setYear(int years);

    static int getPVPWin() { return keys::PVPWIN.get(); }
    static void setPVPWin(int wins) { keys::PVPWIN.set(wins); }
    static std::string getMYPVPName() { return keys::PVPMYID.get(); }
    static void setMYPVPName(std::string name) { keys::PVPMYID.set(std::move(name)); }
    static std::string getENEMYPVPName() { return keys::PVPENEMYID.get(); }
    static void setENEMYPVPName(std::string name) { keys::PVPENEMYID.set(std::move(name)); }

    // The campaign squad.
    static Hair getHair(int member) { return readHair(keys::Hair, member); }
    static int getHair(int member, int part) { return partOf(getHair(member), part); }
    static void setHair(int member, const Hair& hair);
    static float getSkinB(int member) { return keys::SkinColor_B(member).get(); }
    static void setSkinB(int member, float skin);

    // The shown members of an exhibition's sides, 1 and 2.
    static Hair getExHair(int side, int member) { return readHair(keys::ExHair, side, member); }
    static int getExHair(int side, int member, int part) { return partOf(getExHair(side, member), part); }
    static void setExHair(int side, int member, const Hair& hair);

    // The registered squad.
    static Hair getPVPHair(int member) { return readHair(keys::PVPHair, member); }
    static int getPVPHair(int member, int part) { return partOf(getPVPHair(member), part); }
    static void setPVPHair(int member, const Hair& hair) { writeHair(hair, keys::PVPHair, member); }
    static float getPVPSkinB(int member) { return keys::PVPSkinColor_B(member).get(); }
    static void setPVPSkinB(int member, float skin) { keys::PVPSkinColor_B(member).set(skin); }

    // Packs are numbered 1 to 4; any other number gives 0 or an empty text.
    static int InAppGold(int pack);
    /// In Vexel.
    static int InAppGoldPrice(int pack);
    static int InAppVexel(int pack);
    static std::string_view InAppVexelPrice(int pack);

    static Language getLang() { return language(); }
    /// The TrueType font for the device's language.
    static std::string_view getFont();
    /// The request to rate the game.
    static std::string_view getReview();

private:
    static int partOf(const Hair& hair, int part);
};

} // namespace kickvolt
