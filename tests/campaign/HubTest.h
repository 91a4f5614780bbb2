#pragma once

#include "campaign/ManagerScene.h"
#include "support/TestGame.h"

#include <algorithm>

namespace kickvolt {

/// A game whose store holds a young campaign: a tier 2 team one point short of promotion, with money to spend.
class HubGame : public TestGame {
public:
    explicit HubGame(const Options& options = {}) : TestGame(options) {
        keys::FX.set(true);
        keys::isContinue.set(true);
        keys::Name.set("Riverside");
        keys::Team.set("Rockets");
        storeStats({95, 90, 90});
        keys::Gold.set(10'000);
        keys::Vexel.set(5);
    }

    static void storeStats(const TeamStats& stats) {
        keys::POW.set(stats.pow);
        keys::SPEED.set(stats.speed);
        keys::STEMINA.set(stats.stamina);
        keys::Tier.set(tierOf(stats.total()));
    }

    void openHub() { run("open ManagerScene"); }
    HubState state() const { return scene<ManagerScene>().state(); }
    int timesShown(std::string_view text) const { return std::ranges::count(texts(), text); }

    /// The one that a popup shows.
    static Shared<DressedFigure> frontFigure() {
        for (const auto& node : frontToBack(director().scene())) {
            if (auto figure = std::dynamic_pointer_cast<DressedFigure>(node)) return figure;
        }
        return nullptr;
    }
};

class HubTest : public testing::Test, public HubGame {};

} // namespace kickvolt
