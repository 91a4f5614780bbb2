/*
 * Tests the hub's editor for the kit, the skin and the two names, by taps and drags on the running
 * game. The kit tests share a fixture that opens the hub in its constructor, so a key that the hub
 * reads as it opens has to be followed by another openHub. They compare three things: the figure
 * on screen, the values in the store, and the price in Vexel. The name tests build a hub for each
 * language and type either through the driver or, with Keyboard, through SDL's own events.
 */
#include "HubTest.h"

#include "driver/Stage.h"
#include "engine/EditBox.h"
#include "engine/Window.h"

#include <SDL.h>
#include <cstdlib>

namespace kickvolt {
namespace {

using testing::Contains;
using testing::ElementsAre;

// On a canvas 720 high.
constexpr Vec2 NameTab{450, 580};
constexpr Vec2 SkinTab{650, 580};
constexpr Vec2 PantsTab{1050, 580};
constexpr Vec2 ClubBox{800, 430};
constexpr Vec2 NicknameBox{800, 300};
// The heights of the three sliders. Tests start a drag at x 660, where the knob of a black channel
// stands.
constexpr float RedTrack = 464;
constexpr float GreenTrack = 368;
constexpr float BlueTrack = 272;

constexpr const char* OpenEditor = "click ui/b_colorsetting.png";

/// The editor's tab of the two names, over the hub.
void openNames(HubGame& hub) {
    hub.openHub();
    hub.run(OpenEditor);
    hub.driver.tap(NameTab);
}

/// What the name box under `point` shows.
std::vector<std::string> boxShowing(Vec2 point) {
    for (const auto& node : frontToBack(director().scene())) {
        if (const auto box = std::dynamic_pointer_cast<EditBox>(node); box && box->covers(point))
            return visibleTexts(box);
    }
    return {};
}

class HubEditorTest : public HubTest {
protected:
    HubEditorTest() { openHub(); }

    /// Slowly enough for a knob to keep up.
    void slide(float track, float from, float to) {
        driver.press({from, track});
        for (float x = from; x != to;) {
            // The last step is cut to what remains, so x lands exactly on the target and the loop
            // ends. From 660 to 1100 takes 110 steps of 4.
            x += std::clamp(to - x, -4.0f, 4.0f);
            driver.move({x, track});
        }
        driver.release();
    }

    void promote() {
        run("click ui/b_training.png 0\n click ui/pb_ok.png\n wait 62");
        ASSERT_EQ(timesShown("Congratulations."), 1);
    }

    // The shirt is the figure's first child and carries its own tint, apart from the skin colour
    // on the figure itself.
    static Color frontShirt() { return frontFigure()->children().front()->tint(); }
    /// Of the three knobs, those that wear the lock.
    static long lockedKnobs() {
        const auto locked = std::ssize(spritesOf("ui/b_rgb_lock.png"));
        // A knob wears one picture or the other, so the two counts must add up to three. Without
        // this, a hidden slider would pass for an unlocked one.
        EXPECT_EQ(locked + std::ssize(spritesOf("ui/b_rgb.png")), 3);
        return locked;
    }
};

TEST_F(HubEditorTest, AnEditCostsOneVexelAndDressesTheSquadAndTheCeremony) {
    run(OpenEditor);
    slide(RedTrack, 660, 1100);
    // Colour grows with the distance from 660, and 400 covers the full range: 200 gives 255 * 200
    // / 400 = 127, and the 100 of the pants' green below gives 63. The 440 of the red drag runs
    // past the end and stays at 255.
    slide(BlueTrack, 660, 860);
    run("click ui/b_stripes_off.png");
    EXPECT_TRUE(spriteOf("char/shirt2_idle1.png"));

    driver.tap(PantsTab);
    slide(GreenTrack, 660, 760);
    run("click ui/b_stripes_off.png");
    EXPECT_TRUE(spriteOf("char/pants2_idle1.png"));

    EXPECT_EQ(lockedKnobs(), 0);
    driver.tap(SkinTab);
    EXPECT_EQ(lockedKnobs(), 2) << "the skin takes only the blue knob";
    slide(BlueTrack, 660, 1000);
    const Color lightest{255, 230, 188};
    // Pulls at the locked red knob, which stands at the right end for a red of 255. The tint must
    // not change.
    slide(RedTrack, 1060, 800);
    EXPECT_EQ(frontFigure()->tint(), lightest);
    EXPECT_EQ(campaignKit(), (Kit{Black, Black})) << "stored before OK";

    run("click ui/pb_ok.png");
    const Kit kit{{255, 0, 127}, {0, 63, 0}, true, true};
    EXPECT_EQ(campaignKit(), kit);
    // The last member of the squad stands for the rest: the skin is not stored for the front
    // figure alone.
    EXPECT_EQ(campaignLook(SquadSize - 1).skin, lightest);
    EXPECT_EQ(campaignName().club, "Riverside");
    // The shirt, the pants and the skin were all changed, yet only one of the five Vexel is gone.
    EXPECT_EQ(keys::Vexel.get(), 4);
    EXPECT_THAT(texts(), Contains("4"));
    EXPECT_EQ(frontShirt(), kit.shirt);

    promote();
    EXPECT_EQ(frontFigure()->tint(), lightest);
    EXPECT_EQ(frontShirt(), kit.shirt);
}

TEST_F(HubEditorTest, ACancelledEditLeavesNoTrace) {
    run(OpenEditor);
    slide(RedTrack, 660, 900);
    ASSERT_NE(frontShirt(), Black);
    run("click ui/b_stripes_off.png");
    driver.tap(NameTab);
    // Each box shows the name that it would replace.
    EXPECT_FALSE(spriteOf("ui/b_rgb.png")) << "the names have no sliders";
    EXPECT_THAT(boxShowing(ClubBox), ElementsAre("Riverside"));
    EXPECT_THAT(boxShowing(NicknameBox), ElementsAre("Rockets"));
    driver.tap(ClubBox);
    run("type Oops");
    // Counting the sounds shows that the cancel makes exactly one, which a look at the last sound
    // could not.
    const std::size_t heard = sounds.size();
    run("click ui/pb_cancel.png");
    ASSERT_EQ(sounds.size(), heard + 1);
    EXPECT_EQ(sounds.back(), "sound/button1.wav");
    EXPECT_EQ(keys::Vexel.get(), 5);

    // The ceremony draws the figure anew, so a colour left behind by the cancelled edit would show
    // here.
    promote();
    EXPECT_EQ(frontShirt(), Black);
    wait(180);

    // Confirming without a change stores whatever the editor starts from, which must be the old
    // kit and name, not the dropped ones.
    run(OpenEditor);
    run("click ui/pb_ok.png");
    EXPECT_EQ(campaignKit(), (Kit{Black, Black}));
    EXPECT_EQ(campaignName().club, "Riverside");
}

TEST_F(HubEditorTest, AnEditKeepsTheStripesThatItLeavesAlone) {
    keys::Stripe1.set(1);
    // The constructor opened the hub before the key was set, so it has to be opened again to show
    // the stripe.
    openHub();
    run(OpenEditor);
    EXPECT_TRUE(spriteOf("char/shirt2_idle1.png"));
    EXPECT_FALSE(spriteOf("char/pants2_idle1.png"));

    driver.tap(NameTab);
    driver.tap(NicknameBox);
    run("type Comets\n click ui/pb_ok.png");
    EXPECT_EQ(keys::Team.get(), "Comets");
    // Only the nickname was typed, but OK stores the whole edit. The striped shirt and the plain
    // pants must come through it unchanged.
    EXPECT_EQ(campaignKit(), (Kit{Black, Black, true, false}));
}

TEST_F(HubEditorTest, WithoutVexelNothingCanBeConfirmed) {
    run(OpenEditor);
    run("click ui/b_stripes_off.png");
    // Emptied while the editor is open, so it is the click on OK that has to find out. The lock on
    // the button is checked after reopening.
    keys::Vexel.set(0);
    run("click ui/pb_ok.png");
    EXPECT_EQ(sounds.back(), "sound/button2.wav");
    EXPECT_EQ(state(), HubEditor);
    EXPECT_FALSE(campaignKit().stripedShirt);

    driver.back();
    run(OpenEditor);
    EXPECT_TRUE(spriteOf("ui/pb_ok_lock.png"));

    driver.back();
    keys::Vexel.set(1);
    run(OpenEditor);
    EXPECT_FALSE(spriteOf("ui/pb_ok_lock.png")) << "the last Vexel cannot pay";
    run("click ui/b_stripes_off.png\n click ui/pb_ok.png");
    EXPECT_EQ(keys::Vexel.get(), 0);
    EXPECT_TRUE(campaignKit().stripedShirt);
    EXPECT_EQ(state(), HubIdle);
}

TEST(HubNames, AreStoredAndShownAsTypedUpToEightCharacters) {
    // Each typed text has nine characters and loses the last. The Korean and Japanese ones take
    // several bytes a character in UTF-8, so a limit in bytes would cut them sooner. The percent
    // signs must reach the promotion text as they are, not be read as a format.
    const struct {
        const char* language;
        const char* typed;
        const char* kept;
        const char* promotion;
    } cases[] = {
        {"ko", "번개축구단최고다요", "번개축구단최고다", "'번개축구단최고다'이 Tier3로 승급하였습니다."},
        {"ja", "稲妻ふっとぼーるズ", "稲妻ふっとぼーる", "'稲妻ふっとぼーる'が Tier3に 昇級しました。"},
        {"en", "%s %n%d!?", "%s %n%d!", "'%s %n%d!'has been promoted to Tier3."},
    };
    for (const auto& [language, typed, kept, promotion] : cases) {
        HubGame hub({.language = language});
        openNames(hub);
        for (const Vec2 box : {ClubBox, NicknameBox}) {
            hub.driver.tap(box);
            hub.driver.type(typed);
        }
        hub.run("click ui/pb_ok.png");
        EXPECT_EQ(keys::Name.get(), kept);
        EXPECT_EQ(keys::Team.get(), kept);
        // Both names are the same here, so the text shows once for the club and once for the
        // nickname.
        EXPECT_EQ(hub.timesShown(kept), 2);
        for (const auto& node : frontToBack(director().scene())) {
            const auto* name = dynamic_cast<const Label*>(node.get());
            if (!name || name->text() != kept) continue;
            // Squeezed onto the team card if it is too wide, and otherwise at its own size.
            const float natural = name->size().width;
            // The label's size is its width before scaling. The small margin allows for rounding
            // in the product.
            EXPECT_LE(natural * name->scale().x, CardTextWidth + 0.01f) << language;
            EXPECT_EQ(name->scale().x == 1, natural <= CardTextWidth) << language;
        }

        hub.run("click ui/b_sptraining.png 0\n click ui/pb_ok.png\n wait 62");
        EXPECT_THAT(hub.texts(), Contains(promotion));
    }
}

/// The desktop's keyboard, whose keys reach the game through a real window that SDL opens without a display. Open it
/// before the game, which the window must outlive.
class Keyboard {
public:
    /// One key that gives text. SDL reports it only while the window takes text, one event for each key.
    void key(const char* text) {
        deliver([&](SDL_Event& event) {
            // Asked after the window has taken in the last changes, so a box that was just tapped
            // already counts.
            if (!SDL_IsTextInputActive()) return false;
            event.type = SDL_TEXTINPUT;
            SDL_strlcpy(event.text.text, text, sizeof event.text.text);
            return true;
        });
    }

    void backspace() {
        // A real key press sends both events, one for down and one for up.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            deliver([&](SDL_Event& event) {
                event.type = type;
                event.key.keysym.sym = SDLK_BACKSPACE;
                return true;
            });
        }
    }

private:
    static WindowSettings headless() {
        // Both variables must be set before SDL starts. This function supplies the argument of the
        // Window constructor, so it runs first.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        return {.title = "Kickvolt", .size = {1280, 720}};
    }

    /// As each frame does, the window first takes in what has changed since the last one.
    template <class Fill> void deliver(const Fill& fill) {
        window.handleEvents();
        SDL_Event event{};
        // SDL copies the event into its queue, so the local one may go. The second handleEvents
        // hands it on at once, and the next key finds its effect in place.
        if (fill(event)) SDL_PushEvent(&event);
        window.handleEvents();
    }

    Window window{headless()};
};

TEST(HubNames, KeysTypedOneByOneStopAtEightCharactersAndBackspaceFreesOnePlace) {
    // Declared outside the loop, so that each HubGame ends before the window does.
    Keyboard keyboard;
    // "Lightnings" stops at "Lightnin". Backspace leaves "Lightni", the "!" takes the free place,
    // and the "?" finds none.
    const struct {
        const char* language;
        std::vector<const char*> keys;
        const char* full;
        const char* corrected;
    } cases[] = {
        {"en", {"L", "i", "g", "h", "t", "n", "i", "n", "g", "s"}, "Lightnin", "Lightni!"},
        {"ko", {"번", "개", "축", "구", "단", "최", "고", "다", "요"}, "번개축구단최고다", "번개축구단최고!"},
    };
    for (const auto& [language, keys, full, corrected] : cases) {
        SCOPED_TRACE(language);
        HubGame hub({.language = language});
        openNames(hub);
        for (const Vec2 box : {ClubBox, NicknameBox}) {
            hub.driver.tap(box);
            for (const char* key : keys) keyboard.key(key);
            EXPECT_EQ(hub.timesShown(full), 1) << testing::PrintToString(hub.texts());
            keyboard.backspace();
            keyboard.key("!");
            keyboard.key("?");
            // The nickname box ends with the same text as the club box, so the second pass sees it
            // twice. The full text above shows once in both passes, as the club has been corrected
            // by then.
            EXPECT_EQ(hub.timesShown(corrected), box == ClubBox ? 1 : 2) << testing::PrintToString(hub.texts());
        }
        hub.run("click ui/pb_ok.png");
        EXPECT_EQ(keys::Name.get(), corrected);
        EXPECT_EQ(keys::Team.get(), corrected);
    }
}

} // namespace
} // namespace kickvolt
