/*
 * Follows text from bytes to pixels: UTF-8 conversion first, then labels, then an edit box fed by
 * taps, inserted text and key events. Label tests draw one label alone with the software renderer
 * and compare whole pictures, so equal pixels stand for equal glyphs. Edit box tests compare what
 * the box holds with what its inner label shows, since the two differ while the placeholder is up.
 */
#include "StageTest.h"

#include "engine/EditBox.h"
#include "engine/Format.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Utf8.h"
#include "engine/sdl/Controls.h"

namespace engine {
namespace {

constexpr const char* KoreanFont = "fonts/08SeoulNamsanEB.ttf";
constexpr const char* JapaneseFont = "fonts/Spoqa Han Sans JP Bold_subset.ttf";

TEST(Utf8Test, KeepsWhatIsWellFormedAndReplacesEachOtherByte) {
    EXPECT_EQ(decodeUtf8("aé골🐕"), U"aé골🐕");
    EXPECT_EQ(encodeUtf8(U"aé골🐕"), "aé골🐕");
    // In turn: a lone continuation byte, a sequence cut short, an overlong form, a surrogate, a
    // value past U+10FFFF and a byte that UTF-8 never uses. One U+FFFD is due per byte, so
    // "\xea\xb3" gives two, and the z between shows that decoding recovers at once.
    for (const std::string bytes : {"\x80", "\xea\xb3", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        const std::u32string replaced(bytes.size(), U'\uFFFD');
        EXPECT_EQ(decodeUtf8(format("%sz%s", bytes, bytes)), std::u32string(replaced).append(U"z").append(replaced));
    }
}

class LabelTest : public StageTest {
protected:
    std::vector<std::uint8_t> pictureOf(const Shared<Label>& label) {
        scene->removeChildren();
        // The picture is a quarter of the 1280x720 canvas each way, so a scale of 4 brings the
        // label back to about its own pixel size.
        scene->add(label, {.at = {640, 360}, .scale = 4});
        SoftwareRenderer renderer({320, 180});
        director().draw(renderer);
        return renderer.picture().pixels;
    }
};

TEST_F(LabelTest, FollowsItsTextInSizeAndPicture) {
    const auto trueType = [](const char* text) { return makeLabel(text, KoreanFont, 30); };
    const auto bitmap = [](const char* text) { return makeBitmapLabel(text, "font/vbcfont.fnt"); };
    // The unary plus turns both lambdas into plain function pointers, because a braced list needs
    // one common type.
    for (const auto make : {+trueType, +bitmap}) {
        const auto label = make("100");
        const Size oneLine = label->size();
        EXPECT_GT(oneLine.width, 0);
        EXPECT_GT(oneLine.height, 0);
        const auto before = pictureOf(label);
        label->setText("1\n100");
        // The longer line is still "100", so the width stays while the height doubles.
        EXPECT_EQ(label->size(), (Size{oneLine.width, 2 * oneLine.height}));
        EXPECT_TRUE(pictureOf(label) != before);
        label->setText("");
        EXPECT_EQ(label->size(), Size{});
        EXPECT_TRUE(pictureOf(label) == pictureOf(make("")));
    }
}

TEST_F(LabelTest, BorrowsACharacterThatItsFontLacks) {
    const auto unknown = pictureOf(makeLabel("?", JapaneseFont, 30));
    const auto borrowed = pictureOf(makeLabel("골", JapaneseFont, 30));
    EXPECT_TRUE(borrowed == pictureOf(makeLabel("골", KoreanFont, 30)));
    EXPECT_TRUE(borrowed != unknown);
    // A byte that is not UTF-8 ends up drawn just like a question mark.
    EXPECT_TRUE(pictureOf(makeLabel("\xff", JapaneseFont, 30)) == unknown);
}

TEST_F(LabelTest, AMissingFontIsReportedAndDrawsNothing) {
    EXPECT_TRUE(pictureOf(makeLabel("1", "fonts/none.ttf", 30)) == pictureOf(makeBitmapLabel("1", "font/none.fnt")));
    EXPECT_EQ(host.missingAssets.size(), 2);
}

class EditBoxTest : public StageTest {
protected:
    // Relies on the label being the box's first child; the cast to a reference throws if it is
    // not.
    std::string shown() const { return dynamic_cast<Label&>(*box->children().front()).text(); }

    Shared<EditBox> box = scene->add(makeEditBox({"icon.png", {272, 48}, KoreanFont, 30, 4, "Name"}), {{400, 300}});
};

TEST_F(EditBoxTest, CountsCharactersAndShowsItsPlaceholderOnlyWhileIdle) {
    EXPECT_EQ(shown(), "Name");
    tap({400, 300});
    EXPECT_EQ(shown(), "");
    // The line break is dropped and the limit of 4 counts characters, not bytes, so the fifth
    // syllable is cut.
    input().focus()->insertText("번\n개축구단");
    EXPECT_EQ(box->text(), "번개축구");
    input().focus()->eraseBackward();
    EXPECT_EQ(shown(), "번개축");

    // Three characters are left, so the last two erasures meet an empty text and must do nothing.
    for (int i = 0; i < 5; ++i) input().focus()->eraseBackward();
    tap({900, 300});
    frames(1);
    EXPECT_FALSE(input().focus());
    EXPECT_EQ(shown(), "Name");
    EXPECT_EQ(box->text(), "");
}

TEST_F(EditBoxTest, KeepsWhatAnInputMethodWasStillComposing) {
    tap({400, 300});
    box->composeText("ㅂ");
    box->composeText("버");
    // Each composed text replaces the one before, and inserting replaces the composition too, so
    // only "번" remains of the first three calls.
    box->insertText("번");
    box->composeText("개");
    tap({900, 300});
    EXPECT_EQ(box->text(), "번개");

    tap({400, 300});
    box->insertText("!");
    EXPECT_EQ(box->text(), "번개!");
}

TEST_F(EditBoxTest, EnterAndEscapePutTheKeyboardAwayAndOnlyThenDoesEscapeGoBack) {
    struct Screen : Scene {
        void onBackKey() override { ++backs; }
        int backs = 0;
    };
    const auto screen = std::make_shared<Screen>();
    box->remove();
    screen->add(box, {{400, 300}});
    director().replaceScene(screen);
    frames(1);

    Controls controls(nullptr);
    const auto key = [&controls](SDL_Keycode code) {
        SDL_Event event{};
        // SDL_Event is a union whose members all begin with the type, so setting the type later
        // leaves the key code in place.
        event.key.keysym.sym = code;
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            event.type = type;
            controls.handle(event);
        }
    };
    for (const SDL_Keycode done : {SDLK_RETURN, SDLK_ESCAPE}) {
        tap({400, 300});
        input().focus()->insertText("번");
        key(done);
        EXPECT_FALSE(input().focus());
        EXPECT_EQ(screen->backs, 0);
    }
    // One syllable from each round: neither key clears the text.
    EXPECT_EQ(box->text(), "번번");
    key(SDLK_ESCAPE);
    EXPECT_EQ(screen->backs, 1);
}

} // namespace
} // namespace engine
