#include "engine/Audio.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/sdl/Objects.h"
#include "engine/sdl/Subsystem.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
/// About 23 ms: short enough for a kick to be heard as it is seen.
constexpr int BufferSamples = 1024;
constexpr int Voices = 16;

/// Sounds by path. One that cannot be read is reported once, and then stays silent.
template <class Sound, auto Free> class Library {
public:
    explicit Library(Sound* (*loader)(const char*)) : load(loader) {}

    Sound* get(std::string_view path) {
        const auto [entry, isNew] = sounds.try_emplace(std::string(path));
        if (const std::string file = isNew ? findAsset(path) : ""; !file.empty()) {
            entry->second.reset(load(file.c_str()));
            if (!entry->second) logError("cannot read %s: %s", path, Mix_GetError());
        }
        return entry->second.get();
    }

private:
    Sound* (*load)(const char*);
    std::map<std::string, Owned<Sound, Free>> sounds;
};

/// While one exists, standard error leads nowhere, unless debug lines are wanted.
class Hush {
public:
    Hush() {
        if (isVerboseLog()) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        kept = dup(STDERR_FILENO);
        if (kept >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        if (kept < 0) return;
        dup2(kept, STDERR_FILENO);
        close(kept);
    }

private:
    int kept = -1;
};

class Mixer {
public:
    Mixer() : open(audio.isRunning() && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples) == 0) {
        if (open) Mix_AllocateChannels(Voices);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        if (open) Mix_CloseAudio();
        Mix_Quit();
    }

    Subsystem audio{SDL_INIT_AUDIO};
    const bool open;
};

class Speakers final : public Audio {
public:
    bool areConnected() const { return mixer.open; }

    void preload(std::string_view path) override {
        // A tune is streamed; decoding it whole would take megabytes.
        if (path.ends_with(".mp3"))
            tunes.get(path);
        else
            effects.get(path);
    }

    void playEffect(std::string_view path) override {
        Mix_Chunk* effect = effects.get(path);
        constexpr int Any = -1;
        // When every voice is busy, the oldest sound gives way.
        if (effect) Mix_PlayChannel(Mix_GroupAvailable(Any) < 0 ? Mix_GroupOldest(Any) : Any, effect, 0);
    }

    void playMusic(std::string_view path) override {
        stopMusic();
        constexpr int ForEver = -1;
        if (Mix_Music* tune = tunes.get(path)) Mix_PlayMusic(tune, ForEver);
    }

    void stopMusic() override { Mix_HaltMusic(); }

private:
    Mixer mixer;
    Library<Mix_Chunk, Mix_FreeChunk> effects{Mix_LoadWAV};
    Library<Mix_Music, Mix_FreeMusic> tunes{Mix_LoadMUS};
};

std::unique_ptr<Speakers> connect() {
    // The system's sound library writes a paragraph about a device that is not there.
    const Hush hush;
    return std::make_unique<Speakers>();
}

} // namespace

std::unique_ptr<Audio> openSpeakers() {
    auto speakers = connect();
    if (speakers->areConnected()) return speakers;
    logDebug("playing without sound: %s", Mix_GetError());
    return nullptr;
}

} // namespace engine
