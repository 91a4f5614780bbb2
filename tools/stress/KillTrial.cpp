#include "desktop/Folders.h"
#include "driver/Arguments.h"
#include "match/GameScene.h"
#include "stress/Deals.h"
#include "stress/Sitting.h"
#include "stress/Trials.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace kickvolt {
namespace {

constexpr int Kills = 10;

/// How a deal goes when nobody interferes.
struct Rehearsal {
    /// The ledger before the deal, after each goal's own reward, and after the deal.
    std::vector<Store::Values> ledgers;
    long frames = 0;
    /// How many frames pass before the one that strikes the deal.
    long framesBefore = 0;
};

bool isCelebratingGoal() {
    const auto* match = dynamic_cast<const GameScene*>(director().scene().get());
    return match && match->matchState == MatchGoal;
}

Rehearsal rehearse(Options options, const Store::Values& saved, const Deal& deal) {
    options.dataFolder.clear();
    Rehearsal seen;
    int changes = 0;
    Sitting sitting(options, [&] {
        if (Store::Values now = ledger(); now != seen.ledgers.back()) {
            seen.ledgers.push_back(std::move(now));
            seen.framesBefore = seen.frames;
            if (!isCelebratingGoal()) ++changes;
        }
        ++seen.frames;
    });
    store().replaceAll(saved);
    seen.ledgers = {ledger()};
    deal.make(sitting.driver);
    require(changes == 1, format("%s changes the ledger in %d frames", deal.name, changes));
    return seen;
}

/// The system's timer strikes wherever the process then is, even inside a write.
void killThisProcessIn(long nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec once{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_nsec = nanoseconds}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0) _exit(1);
}

struct Moment {
    long frame;
    long nanosecondsLater;
};

/// Mostly in or near the frame that matters. The delays run from 10 µs to 10 ms, so that some fall inside its
/// commit on a machine of any speed.
Moment drawMoment(std::mt19937& dice, const Rehearsal& rehearsal) {
    const long frame = dice() % 4 == 0 ? 1 + static_cast<long>(dice() % rehearsal.frames) : rehearsal.framesBefore;
    return {frame, std::lround(std::pow(10, 4 + static_cast<double>(dice() % 3'000) / 1'000))};
}

[[noreturn]] void dealUntilKilled(const Options& options, const Deal& deal, Moment moment) noexcept {
    long frames = 0;
    Sitting sitting(options, [&] {
        if (++frames == moment.frame) killThisProcessIn(moment.nanosecondsLater);
    });
    deal.make(sitting.driver);
    if (frames >= moment.frame) pause();
    _exit(1);
}

void dealInDoomedProcess(const Options& options, const Deal& deal, Moment moment) {
    const pid_t child = fork();
    if (child == 0) dealUntilKilled(options, deal, moment);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw CommandError(format("the game did not live to be killed while %s", deal.name));
    }
}

Store::Values prepare(const Options& options, const Deal& deal) {
    Sitting sitting(options);
    prepareDeals(sitting.driver);
    deal.prepare(sitting.driver);
    return store().all();
}

/// Gives whether the deal was made.
bool restart(const Options& options, const Deal& deal, const Rehearsal& rehearsal) {
    Sitting sitting(options);
    const Store::Values found = ledger();
    require(!director().modal(), "the save file did not survive");
    require(std::ranges::count(rehearsal.ledgers, found) > 0, format("%s was left half done", deal.name));
    sitting.game.launch();
    sitting.driver.wait(FramesPerSecond);
    return found == rehearsal.ledgers.back();
}

} // namespace

void killTrial(std::uint32_t seed, Tally& tally) {
    const TemporaryFolder saves;
    std::mt19937 dice(seed);
    for (std::uint32_t round = seed * Kills; round < (seed + 1) * Kills; ++round) {
        const Options options{.seed = round, .assetFolder = findAssetFolder(), .dataFolder = saves.path()};
        const Deal& deal = everyDeal()[round % everyDeal().size()];
        const Rehearsal rehearsal = rehearse(options, prepare(options, deal), deal);
        dealInDoomedProcess(options, deal, drawMoment(dice, rehearsal));
        ++tally[format("kills while %s that left %s", deal.name, restart(options, deal, rehearsal) ? "all" : "none")];
        ++tally["kills"];
    }
}

} // namespace kickvolt
