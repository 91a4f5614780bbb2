#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// The sound player. Paths name assets. Music outlives scenes.
class Audio {
public:
    virtual ~Audio() = default;

    /// Readies a tune or an effect, so that its first play does not wait for the disk.
    virtual void preload(std::string_view path) = 0;
    virtual void playEffect(std::string_view path) = 0;
    /// Loops the tune, in place of the one that is playing.
    virtual void playMusic(std::string_view path) = 0;
    virtual void stopMusic() = 0;
};

Audio& audio();

/// A player on the default audio device; null if there is none.
std::unique_ptr<Audio> openSpeakers();

} // namespace engine
