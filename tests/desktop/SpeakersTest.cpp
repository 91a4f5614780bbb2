#include "desktop/DesktopGame.h"
#include "desktop/Folders.h"
#include "driver/Driver.h"
#include "engine/Format.h"
#include "foundation/Keys.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace kickvolt {
namespace {

namespace fs = std::filesystem;

/// As the mixer opens the speakers: 16-bit samples, two channels, 44.1 kHz.
constexpr std::uintmax_t BytesPerSecond = std::uintmax_t{44100} * 2 * sizeof(std::int16_t);

/// While it lives, SDL's audio goes to a file, as a speaker would receive it, and in real time.
class DiskSpeaker {
public:
    DiskSpeaker() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    DiskSpeaker(const DiskSpeaker&) = delete;
    DiskSpeaker& operator=(const DiskSpeaker&) = delete;
    ~DiskSpeaker() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    std::uintmax_t bytesHeard() const {
        std::error_code none;
        const std::uintmax_t size = fs::file_size(file, none);
        return none ? 0 : size;
    }

    /// Waits until the speaker has taken in that much more, or for as long as a busy machine may need.
    void listen(double seconds) const {
        const std::uintmax_t until = bytesHeard() + static_cast<std::uintmax_t>(seconds * BytesPerSecond);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (bytesHeard() < until && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// Of all that was heard, once the speakers are closed.
    std::vector<std::int16_t> samples() const {
        std::ifstream stream(file, std::ios::binary);
        std::vector<std::int16_t> all(bytesHeard() / sizeof(std::int16_t));
        stream.read(reinterpret_cast<char*>(all.data()),
                    static_cast<std::streamsize>(all.size() * sizeof(std::int16_t)));
        return all;
    }

private:
    TemporaryFolder folder;
    std::string file = folder.path() + "/speaker.raw";
};

/// The samples loud enough to hear: above a sixty-fourth of the full swing.
long loudSamples(const std::vector<std::int16_t>& samples) {
    return std::count_if(samples.begin(), samples.end(), [](int sample) { return std::abs(sample) > 512; });
}

// The game on real speakers: from the logo through the intro to the title, where the Options button is pressed.
TEST(Hearing, TheTitlesMusicAndAButtonsSoundReachTheSpeakerOnlyWhileTheirSettingIsOn) {
    struct Case {
        bool music;
        bool effects;
    };
    for (const Case settings : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(format("SOUND %d, FX %d", settings.music, settings.effects));
        const DiskSpeaker speaker;
        {
            std::unique_ptr<Audio> speakers = openSpeakers();
            ASSERT_TRUE(speakers) << "SDL's disk audio driver did not open";
            DesktopGame game({.assetFolder = KICKVOLT_ASSETS}, {}, std::move(speakers));
            Driver driver(game);
            keys::isStart.set(true);
            keys::isTitleTuto.set(true);
            keys::SOUND.set(settings.music);
            keys::FX.set(settings.effects);
            game.launch();
            // The logo's four seconds and a fade; a tap anywhere on the intro, and another fade.
            for (const char* line : {"wait 320", "tap 640 360", "wait 80", "click ui/b_options.png"}) {
                const Reply reply = driver.execute(line);
                ASSERT_FALSE(reply.failed) << line << " -> " << reply.text;
            }
            speaker.listen(1);
            director().clear();
            EXPECT_TRUE(game.engine.missingAssets.empty());
        }
        const std::vector<std::int16_t> heard = speaker.samples();
        ASSERT_GE(heard.size(), BytesPerSecond / sizeof(std::int16_t));
        // The button's sound lasts about a tenth of a second; a fortieth is more than any click.
        const long loud = loudSamples(heard);
        if (settings.music || settings.effects) {
            EXPECT_GT(loud, 2205) << "of " << heard.size();
        } else {
            EXPECT_EQ(loud, 0) << "of " << heard.size();
        }
    }
}

} // namespace
} // namespace kickvolt
