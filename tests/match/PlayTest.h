#pragma once

#include "foundation/Keys.h"
#include "match/GameScene.h"
#include "support/TestGame.h"

namespace kickvolt {

/// A match between two 4-3-3s of the first team, with the plain ball, no intruders and the effects on.
class PlayTest : public GameTest {
protected:
    GameScene& start(MatchMode mode = Select1PVsCPU) {
        keys::SelectType.set(mode);
        keys::FX.set(true);
        keys::isTuto.set(true);
        Shared<GameScene> drawn;
        while (!drawn || drawn->ball.kind != 0 || drawn->intruders.counts.total() > 0) {
            drawn = std::make_shared<GameScene>();
        }
        show(drawn);
        wait(2 * FramesPerSecond);
        return *drawn;
    }

    GameScene& match() const { return scene<GameScene>(); }
    Player& home(int index) const { return match().home().players[index]; }
    Player& away(int index) const { return match().away().players[index]; }

    /// Puts the ball in flight at a point, as last touched by that player. The match's ticks run from the next frame.
    void fly(const Player& kicker, Vec2 ground, Velocity velocity = {}, float lift = 0) {
        GameScene& scene = match();
        scene.makeKicker(kicker);
        scene.ShotBall(0, 1);
        scene.placeBall(ground);
        scene.ball.sprite->setPosition(scene.ball.sprite->position() + Vec2{0, lift});
        scene.ball.rect = ballRectAt(scene.ball.sprite->position());
        scene.flight.ballVelocity = velocity;
        sounds.clear();
    }

    /// Sets a figure running at a point.
    static Player& runAt(Player& figure, Vec2 foot) {
        figure.moveTo(foot);
        figure.setState(AniRun);
        return figure;
    }

    /// Gives the frames that it took, or fails the test.
    int waitFor(MatchState state, int limit = 10 * FramesPerSecond) {
        int frames = 0;
        for (; match().matchState != state && frames < limit; ++frames) wait(1);
        EXPECT_EQ(match().matchState, state);
        return frames;
    }

    bool heard(std::string_view prefix) const {
        return std::ranges::any_of(sounds, [&](const std::string& sound) { return sound.starts_with(prefix); });
    }
};

} // namespace kickvolt
