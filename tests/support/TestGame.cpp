#include "support/TestGame.h"

#include "app/Screens.h"
#include "driver/Stage.h"
#include "engine/Host.h"
#include "engine/Input.h"

#include <sstream>

namespace kickvolt {
namespace {

class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(TestGame& owner) : test(owner) {}

    // Loads nothing and just looks the file up. Both play methods pass through here, so their
    // paths are looked up too.
    void preload(std::string_view path) override { findAsset(path); }
    void playEffect(std::string_view path) override {
        preload(path);
        test.sounds.emplace_back(path);
    }
    void playMusic(std::string_view path) override {
        preload(path);
        test.music = path;
    }
    void stopMusic() override { test.music.clear(); }

private:
    TestGame& test;
};

class RecordingActivity final : public Activity {
public:
    explicit RecordingActivity(TestGame& owner) : test(owner) {}

    std::optional<int> call(std::string_view name, std::string_view signature, const Argument& argument) override {
        // Recorded before the answer is chosen, so the call is on the list even when
        // activityAnswers is off.
        test.activityCalls.push_back(std::string(name) + std::visit(Describe{}, argument));
        return test.activityAnswers ? test.game.activity->call(name, signature, argument) : 0;
    }

private:
    struct Describe {
        std::string operator()(std::monostate /*none*/) const { return ""; }
        std::string operator()(int value) const { return format("(%d)", value); }
        // Nineteen significant digits keep a large whole number readable in full, where a plain %g
        // would round it to six.
        std::string operator()(double value) const { return format("(%.19g)", value); }
        std::string operator()(std::string_view value) const { return format("(%s)", value); }
    };

    TestGame& test;
};

// Works on a copy and replaces whatever asset folder the caller gave.
Options withAssets(Options options) {
    options.assetFolder = KICKVOLT_ASSETS;
    return options;
}

} // namespace

// The records are declared before `game`, so they exist when it is built and outlive it. The
// recording activity forwards to game.activity, so it is installed once `game` stands.
TestGame::TestGame(const Options& options)
    : game(withAssets(options), lockSaves(options), std::make_unique<RecordingAudio>(*this)), driver(game) {
    setActivity(std::make_shared<RecordingActivity>(*this));
}

TestGame::~TestGame() {
    // The last scene leaves while the clock and the records still stand.
    director().clear();
    // Checked after the scenes are gone, so that an asset asked for on leaving counts as well.
    EXPECT_THAT(game.engine.missingAssets, testing::IsEmpty());
}

std::string TestGame::run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    Reply reply;
    // std::ws skips indentation and blank lines, so commands may be joined with " \n ". After a
    // failure the remaining lines are not run.
    for (std::string line; !reply.failed && std::getline(lines >> std::ws, line);) {
        reply = driver.execute(line);
        EXPECT_FALSE(reply.failed) << line << " -> " << reply.text;
    }
    return reply.text;
}

std::string TestGame::sceneName() const {
    return std::string(classNameOf(scene()));
}

std::vector<std::string> TestGame::texts() const {
    return visibleTexts(director().scene());
}

Shared<Sprite> TestGame::spriteOf(std::string_view image) {
    const std::vector<Shared<Sprite>> shown = spritesOf(image);
    return shown.empty() ? nullptr : shown.front();
}

// Keeps the order of frontToBack(), on which spriteOf() relies to return the topmost one. Nodes
// that are not sprites cast to null and are passed over.
std::vector<Shared<Sprite>> TestGame::spritesOf(std::string_view image, const Shared<Node>& root) {
    const auto wanted = textures().get(image);
    std::vector<Shared<Sprite>> shown;
    for (const auto& node : frontToBack(root)) {
        auto sprite = std::dynamic_pointer_cast<Sprite>(node);
        if (sprite && sprite->texture() == wanted) shown.push_back(std::move(sprite));
    }
    return shown;
}

} // namespace kickvolt
