#pragma once

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/Texture.h"

#include <mutex>
#include <random>
#include <set>
#include <string>

namespace engine {

class Store;

struct EngineSettings {
    std::string assetFolder;
    std::string language = "en";
    std::uint32_t seed = 1;
};

/// The owner of everything process-wide. While one exists, accessors such as `director()` reach into it.
/// Only hosts and tests name this class.
class Engine {
public:
    /// Without a `player` the game is silent.
    Engine(EngineSettings engineSettings, std::unique_ptr<Store> savedState, std::unique_ptr<Audio> player = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    /// One frame but its input and its drawing: posted callbacks, the director's step, then the frame's
    /// writes go to the disk. In the background only the writes do.
    void runFrame();

    void post(Callback callback);

    const EngineSettings settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Audio> audio;
    std::mt19937 random;
    TextureCache textures;
    Services services;
    Director director;
    Input input;

    /// The assets that were asked for and do not exist.
    std::set<std::string, std::less<>> missingAssets;
    /// Seconds since the epoch; the system's clock until a test sets another.
    std::function<double()> clock;
    /// Off where frames run as fast as they can. They then wait for work that would go on beside them,
    /// so that a run repeats exactly.
    bool inRealTime = true;
    /// Shows a message box; until the host sets one, the log stands in.
    std::function<void(std::string_view title, std::string_view text)> messageBox;

private:
    void runPosted();

    std::mutex postLock;
    std::vector<Callback> posted;
};

} // namespace engine
