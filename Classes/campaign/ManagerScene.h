#pragma once

#include "campaign/hub/Appearance.h"
#include "campaign/hub/Training.h"
#include "engine/EditBox.h"
#include "widgets/CurrencyBar.h"
#include "widgets/TeamCard.h"

namespace kickvolt {

enum HubState {
    HubLeaving, ///< No handler reacts.
    HubIdle,
    HubEditor,
    HubTraining,
    HubTrainingAnimation, ///< Lasts through a promotion ceremony too.
    HubReview,
};

/// The campaign's home screen, where the team is trained, dressed and sent to its next match.
/// Whatever is paid for here is stored in the same frame as its price.
class ManagerScene : public ShopScreen {
public:
    static Shared<Scene> createScene();

    ManagerScene();

    HubState state() const { return screenState; }

    /// Ends the campaign as the year's end would. Its button is hidden.
    void doRetire();

    void onBackKey() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    /// The first three are the rows of the colour table.
    enum ColorTab { SkinTab = SkinRow, ShirtTab = ShirtRow, PantsTab = PantsRow, NameTab, TabCount };

    // ManagerScene.cpp
    void LoadData();
    void SaveData() const;
    void createUI();
    void createBottomButtons();
    /// The hub's buttons work only while it is idle.
    void setState(HubState state);
    void setTouch(bool on);
    /// Closes whatever is on top; with nothing open, leaves for the title.
    void doCancel();
    bool canOpenShop() const override { return screenState == HubIdle; }

    // hub/SeasonFlow.cpp
    void MonEffect();
    void awaitReview();
    void createReview();
    void CheckScene();
    void ChangeScene(CampaignEvent end);
    /// Gives whether the hub was free to be left.
    bool beginLeaving();
    void doStart();
    void doMain();

    // hub/TrainingTable.cpp
    void setTier(int statSum);
    int priceOf(Payment payment) const { return payment == Payment::Gold ? goldPrice : vexelPrice; }
    void createTrainingTable();
    /// Shows the stats, the tier, and each training's price and lock.
    void showProgress();

    // hub/TrainingPopup.cpp
    void createTrainingUI(Training training);
    void createTrainingButtons(Node& table, Training training);
    void setPower(Payment payment) { train({StatPower, payment}); }
    void setSpeed(Payment payment) { train({StatSpeed, payment}); }
    void setStamina(Payment payment) { train({StatStamina, payment}); }
    void train(Training training);
    /// Gives false, and takes nothing, if the training is locked or too dear.
    bool payFor(Training training);
    void doBuy(Training training);

    // hub/Promotion.cpp
    void TierUpEffect();
    void TierTick();

    // hub/EditorPopup.cpp
    void setColor();
    void createTabs(Vec2 corner);
    void createNameBoxes(Node& table, Vec2 corner);
    void createStripeToggles(Vec2 corner);
    void selectTab(ColorTab tab);
    void setStripe1();
    void setStripe2();
    void doOK();

    // hub/Sliders.cpp
    void createSliders(Node& table, Vec2 corner);
    /// Shows the sliders as the selected tab wants them.
    void initColor();
    void placeKnobs();
    void dragKnob(Vec2 finger);
    void doColor();

    HubState screenState = HubIdle;

    Shared<Layer> hubLayer;
    Shared<Layer> colorLayer;
    Shared<Layer> trainingLayer;
    Shared<Layer> reviewLayer;

    TeamName teamName;
    TeamStats teamStats;
    int tier = 1;
    int savedTier = 1; ///< The tier that the player was last told of.
    int buyCount = 0;  ///< Normal trainings since the last match.
    int buyCount2 = 0; ///< Special ones.
    int goldPrice = 0;
    int vexelPrice = 0;

    struct {
        Shared<CurrencyBar> bar;
        Shared<TeamCard> teamTable;
        Shared<Label> tierLabel;
        std::vector<Shared<Button>> bottomButtons;
        std::array<Shared<Button>, Trainings.size()> trainButtons;
        std::array<Shared<Label>, Trainings.size()> trainPriceLabels;
    } hub;

    struct {
        Shared<Sprite> trainAnimSprite;
        Shared<Menu> trainMenu;
    } popup;

    struct {
        Shared<DressedFigure> figure;
        int ceremonyTick = 0;
    } ceremony;

    /// Filled anew at every opening, so a cancelled edit leaves nothing behind.
    struct {
        Appearance edited;
        ColorTab colorTab = ShirtTab;
        std::array<Shared<Sprite>, TabCount> tabs;
        Shared<DressedFigure> preview;
        Shared<Sprite> rgbBars;
        std::array<Shared<Sprite>, Channels.size()> knobs;
        Shared<Sprite> nameCaption;
        Shared<EditBox> nameBox;
        Shared<EditBox> teamBox;
        Shared<Sprite> stripesCaption;
        Shared<Toggle> shirtStripeToggle;
        Shared<Toggle> pantsStripeToggle;
    } editor;
};

} // namespace kickvolt
