/*
 * Builds a game with its driver from a seed and checks it as it runs. Failed checks meet in
 * require, which throws a CommandError with the screen and its buttons; perform and inspectPicture
 * report through it.
 */
#include "stress/Sitting.h"

#include "app/Screens.h"
#include "desktop/Folders.h"
#include "driver/Arguments.h"
#include "driver/Stage.h"
#include "engine/Renderer.h"

#include <array>
#include <cmath>
#include <sstream>

namespace kickvolt {
namespace {

class BlindRenderer final : public Renderer {
    void fill(const Quad& quad) override {
        const Rect area = quad.toCanvas.bounds(quad.area);
        // One infinite or NaN term spoils the whole sum, so a single test covers all four values.
        require(std::isfinite(area.x + area.y + area.width + area.height), "something is drawn at no place");
    }
};

} // namespace

Options optionsOf(std::uint32_t seed, const std::string& dataFolder) {
    constexpr std::array<std::optional<LaunchMode>, 3> Modes{{{}, LaunchMode::Campaign, LaunchMode::TwoPlayers}};
    constexpr std::array<Size, 3> Screens{{{1280, 720}, {1024, 768}, {2340, 1080}}};
    // The seed is read in digits of base 3: seed 14 gives 14 / 3 % 3 = 1, a campaign launch, and
    // 14 / 9 % 3 = 1, the 1024 by 768 screen.
    return {.screen = Screens[seed / 9 % 3],
            .language = std::string(Languages[seed % Languages.size()]),
            .seed = seed,
            .assetFolder = findAssetFolder(),
            .dataFolder = dataFolder,
            .mode = Modes[seed / 3 % 3]};
}

// The driver is built from the game, so the game must stay declared before it.
Sitting::Sitting(const Options& options, Callback afterFrame)
    : game(options, lockSaves(options)), driver(game, std::move(afterFrame)) {}

Sitting::~Sitting() {
    // The last scene leaves while the driver's clock still stands.
    director().clear();
}

std::string screenName() {
    return std::string(classNameOf(*director().scene()));
}

void require(bool condition, std::string_view complaint) {
    if (condition) return;
    std::string report = format("%s; %s shows", complaint, screenName());
    for (const ButtonOnScreen& seen : buttonsOnScreen()) report += format(" %s", englishImageOf(*seen.button));
    throw CommandError(report);
}

void perform(Driver& driver, std::string_view script) {
    std::istringstream lines{std::string(script)};
    // Skipping white space first lets a script be indented and hold blank lines, and ends the loop
    // without an empty last command.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        const Reply reply = driver.execute(line);
        require(!reply.failed, reply.text);
    }
}

void inspectPicture() {
    BlindRenderer renderer;
    // Drawing goes first, so that the check below sees whatever it adds to the list.
    director().draw(renderer);
    require(Engine::current().missingAssets.empty(), "an asset is missing");
}

} // namespace kickvolt
