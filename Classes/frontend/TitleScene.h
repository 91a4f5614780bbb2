#pragma once

#include "foundation/Keys.h"
#include "widgets/CurrencyBar.h"

#include <array>

namespace kickvolt {

/// What is open on the title screen. Every handler consults it.
enum class TitlePopupState {
    None,
    Retirement, ///< Asks whether to give the campaign up.
    Reward,     ///< Shows what a finished campaign paid.
    Exit,
    Exhibition,   ///< The menu of modes, in place of the main menu.
    Registration, ///< Follows a finished campaign. There is no main menu yet.
    Options,
    Tutorial, ///< The first run: a hand points at the Team button.
    Review,
    Poster, ///< Over the exhibition menu.
};

enum class ExhibitionEntry { PVP, VersusComputer, TwoPlayers };

/// The centre of the front end. Its operations are spread over the files Title*.cpp.
class TitleScene : public ShopScreen {
public:
    static Shared<Scene> createScene();
    TitleScene();

    void onBackKey() override { doClose(); }

    /// Opens the question whether to retire.
    void createRetire();
    /// Forgets the campaign and switches the sound on.
    static void Datareset();

private:
    // TitleScene.cpp: the screen's life, and the way back from each state.
    bool canOpenShop() const override;
    void startTutorial();
    void offerReview();
    void UIChange();
    void doClose();
    /// Enters a state in which the main menu is dead.
    void openPopup(TitlePopupState state);
    void closePopup(Node& layer);

    // TitleMenus.cpp: the main menu and the exhibition menu.
    void createUI();
    void createMainMenu();
    void createPvpCard();
    void showMainScreen(bool isShown);
    void goCamp();
    void goEx();
    void createEx();
    void closeEx();
    void doEx(ExhibitionEntry entry);
    void doGameCenter(bool leaderboards) const;
    void doMoreGames() const;

    // TitleOptions.cpp: the settings, the cloud and the rewarded video.
    void doOption();
    static void doFx();
    static void doBGM();
    static void doEFF();
    static void doCloudSave();
    static void doCloudLoad();
    void createAdButton();
    void CheckAD();
    static void CanShowAd();
    void ShowUnityAd();

    // TitlePopups.cpp: the questions.
    void createExit();
    static void gameEnd();
    void createReview();
    void createPoster();
    void doPaid();
    void doRetire();

    // TitleCampaignEnd.cpp: what follows a finished campaign.
    void createRegist();
    void doResist();
    void createResult();

    TitlePopupState popupState = TitlePopupState::None;
    const CampaignEvent eventType = keys::EventType.get();

    Shared<Layer> menuLayer = add(makeLayer(), 1);
    Shared<Layer> popupLayer = add(makeLayer(), 2);
    Shared<Layer> optionLayer = add(makeLayer(), 2);
    Shared<Layer> topLayer = add(makeLayer(), 3);

    Shared<CurrencyBar> topBar;
    Shared<Menu> mainMenu;
    Shared<Sprite> pvpCard;

    /// The buttons for the leaderboards and the achievements, and their twins for an activity that has none.
    struct {
        std::array<Shared<Button>, 2> open;
        std::array<Shared<Button>, 2> locked;
    } boards;

    struct {
        Shared<Menu> menu;
        Shared<Button> button;
        Shared<Sprite> badge;
    } ad;

    Shared<Sprite> exTitle;
    Shared<Menu> exMenu;
};

} // namespace kickvolt
