/*
 * Checks what is prepared before the title appears: the stored defaults, the intro's music and the
 * founders' random looks. The defaults and the music are tested by opening scenes through scripts,
 * while the looks call prepareFirstRun directly to get many draws. The isStart key ties these
 * together, as it tells a first run from a later one.
 */
#include "engine/Store.h"
#include "frontend/LogoScene.h"
#include "support/TestGame.h"

#include <climits>
#include <cmath>

namespace kickvolt {
namespace {

using Logo = GameTest;

TEST_F(Logo, AFirstRunWritesItsDefaultsOverWhatTheStoreHeldAndALaterRunWritesNothing) {
    // Each key holds its other value beforehand, so that a default left unwritten shows.
    const struct {
        const char *type, *key, *firstRun, *other;
    } defaults[]{
        {"bool", "isContinue", "false", "true"},
        {"bool", "isLeague", "false", "true"},
        {"bool", "isFirst", "false", "true"},
        {"int", "Victory", "0", "3"},
        {"int", "Tier", "1", "4"},
        {"bool", "SOUND", "true", "false"},
        {"bool", "FX", "true", "false"},
        {"bool", "EFFECT", "true", "false"},
        {"int", "GoalCount0", "99", "7"},
        {"int", "GoalCount1", "99", "7"},
        {"int", "GoalCount2", "7", "7"}, // Only the two founders have a look of their own.
    };
    const auto openLogoOver = [&] {
        for (const auto& row : defaults) run(format("set %s %s %s", row.type, row.key, row.other));
        run("open LogoScene");
    };

    openLogoOver();
    // The first opening sets this mark, which makes the second opening below a later run over the
    // same values.
    EXPECT_EQ(run("get bool isStart"), "true");
    for (const auto& row : defaults) EXPECT_EQ(run(format("get %s %s", row.type, row.key)), row.firstRun) << row.key;

    openLogoOver();
    for (const auto& row : defaults) EXPECT_EQ(run(format("get %s %s", row.type, row.key)), row.other) << row.key;
}

TEST_F(Logo, TheIntroPlaysTheMenuTuneAndStopsItWhenTheSettingsForbidMusic) {
    run("set bool SOUND true \n open IntroScene");
    EXPECT_EQ(music, "sound/bgm1.mp3");
    // As after a cloud load whose settings turn the music off.
    run("set bool SOUND false \n open IntroScene");
    // The tune of the first intro is still playing here, so it has to be stopped; starting nothing
    // would not be enough.
    EXPECT_EQ(music, "");
}

TEST_F(Logo, TheFoundersLooksSpanTheirWholeRanges) {
    const struct {
        const char* key;
        int low, high;
        bool isFloat = false;
    } looks[]{
        {"HairType%d", 1, 70},     {"HairColor_R%d", 1, 255},        {"HairColor_G%d", 1, 255},
        {"HairColor_B%d", 1, 255}, {"SkinColor_B%d", 10, 190, true},
    };
    // Each span starts inside out, so that the first value drawn sets both of its ends.
    std::vector<std::pair<int, int>> spans(std::size(looks), {INT_MAX, INT_MIN});
    // Two members in 1000 rounds give 2000 draws per look. If draws are even, one given end of a
    // range of 255 stays unseen with a chance of about 0.04%.
    for (int firstRun = 0; firstRun < 1000; ++firstRun) {
        // Without this, the rounds after the first would count as later runs and draw nothing new.
        store().set("isStart", false);
        LogoScene::prepareFirstRun();
        for (const int member : {0, 1}) {
            for (std::size_t look = 0; look < std::size(looks); ++look) {
                const std::string key = format(looks[look].key, member);
                const float value = looks[look].isFloat ? store().get<float>(key) : store().get<int>(key);
                // Whole numbers only, so the casts to int below lose nothing, even for the look
                // that is stored as a float.
                ASSERT_EQ(value, std::floor(value)) << key;
                auto& [low, high] = spans[look];
                low = std::min(low, static_cast<int>(value));
                high = std::max(high, static_cast<int>(value));
            }
        }
    }
    for (std::size_t look = 0; look < std::size(looks); ++look) {
        // Fails both ways: a value out of range widens the span, and an end that is never drawn
        // narrows it.
        EXPECT_EQ(spans[look], std::pair(looks[look].low, looks[look].high)) << looks[look].key;
    }
}

} // namespace
} // namespace kickvolt
