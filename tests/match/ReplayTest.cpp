/*
 * Plays a whole match by script and compares the sounds and the result of separate runs. The seed
 * has to be the one source of chance, since a draw from elsewhere would break the equality.
 */
#include "support/TestGame.h"

namespace kickvolt {
namespace {

using testing::HasSubstr;

/// The result, and every sound on the way to it: each kick, bounce and crash.
std::vector<std::string> playMatch(std::uint32_t seed) {
    TestGame test({.seed = seed});
    const std::string result = test.run(R"(set int SelectType 2
                                           set bool FX true
                                           set bool EFFECT true
                                           open GameScene
                                           autoplay)");
    EXPECT_THAT(result, HasSubstr(R"("state":"MatchOver")"));
    // Added last, so that the final result is compared along with the sounds.
    test.sounds.push_back(result);
    return test.sounds;
}

TEST(Replay, OneSeedAndScriptGiveTheSameMatch) {
    const std::vector<std::string> first = playMatch(7);
    EXPECT_EQ(playMatch(7), first);
    // Guards against a list that comes out the same for any seed.
    EXPECT_NE(playMatch(8), first);
}

TEST_F(GameTest, TheDriverDescribesAMatchOnlyWhileOneRuns) {
    EXPECT_TRUE(fails("match"));
    EXPECT_TRUE(fails("autoplay"));
    EXPECT_EQ(run("set int SelectType 2\n open GameScene\n match"),
              R"({"state":"MatchHold","half":1,"clock":0,"home":0,"away":0,"control":true,"ball":[3240,1866,0]})");
}

} // namespace
} // namespace kickvolt
