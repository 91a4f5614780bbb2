/*
 * Holds the one engine of the process in a pointer that the free accessors follow without a check,
 * so they may be called only while an engine exists. A frame runs the callbacks posted so far,
 * steps the director and then commits the store. The queue of callbacks has a lock, because other
 * threads may add to it.
 */
#include "engine/Engine.h"

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Store.h"

#include <cassert>
#include <chrono>
#include <filesystem>
#include <utility>

namespace engine {

namespace {

Engine* currentEngine = nullptr;

/// Plays nothing, but still notices a sound that is missing.
class Silence : public Audio {
public:
    void preload(std::string_view path) override { findAsset(path); }
    void playEffect(std::string_view path) override { findAsset(path); }
    void playMusic(std::string_view path) override { findAsset(path); }
    void stopMusic() override {}
};

double systemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void logMessage(std::string_view title, std::string_view text) {
    logError("%s: %s", title, text);
}

} // namespace

Engine::Engine(EngineSettings engineSettings, std::unique_ptr<Store> savedState, std::unique_ptr<Audio> player)
    : settings(std::move(engineSettings)), store(std::move(savedState)),
      audio(player ? std::move(player) : std::make_unique<Silence>()), random(settings.seed), clock(systemClock),
      messageBox(logMessage) {
    assert(!currentEngine);
    currentEngine = this;
}

Engine::~Engine() {
    // The pointer stays set during these calls, so that whatever they destroy can still use the
    // accessors. The commit follows them to include anything they stored on the way out.
    director.clear();
    posted.clear();
    services.clear();
    store->commit();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    return *currentEngine;
}

void Engine::runFrame() {
    if (director.isAnimating()) {
        runPosted();
        director.step();
    }
    store->commit();
}

void Engine::post(Callback callback) {
    const std::scoped_lock lock(postLock);
    posted.push_back(std::move(callback));
}

void Engine::runPosted() {
    std::unique_lock lock(postLock);
    // Taken out under the lock but called without it. A callback can then post another without a
    // deadlock, and that one waits for the next frame.
    const std::vector<Callback> due = std::exchange(posted, {});
    lock.unlock();
    for (const Callback& callback : due) callback();
}

Audio& audio() {
    return *currentEngine->audio;
}

Director& director() {
    return currentEngine->director;
}

Size canvasSize() {
    return director().canvas();
}

Input& input() {
    return currentEngine->input;
}

Services& services() {
    return currentEngine->services;
}

Store& store() {
    return *currentEngine->store;
}

TextureCache& textures() {
    return currentEngine->textures;
}

const std::string& deviceLanguage() {
    return currentEngine->settings.language;
}

double wallClock() {
    return currentEngine->clock();
}

void showMessage(std::string_view title, std::string_view text) {
    currentEngine->messageBox(title, text);
}

void post(Callback callback) {
    currentEngine->post(std::move(callback));
}

std::string findAsset(std::string_view path) {
    std::string file = currentEngine->settings.assetFolder + '/' + std::string(path);
    std::error_code error;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    if (std::filesystem::is_regular_file(file, error)) return file;
    // `emplace` reports an insertion only the first time, which is what limits the log to one line
    // for a path.
    if (currentEngine->missingAssets.emplace(path).second) logError("missing asset: %s", path);
    return {};
}

} // namespace engine
