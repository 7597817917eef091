#pragma once

#include <cstdint>
#include <string_view>

namespace pimsy {

/// One start of one sound. It is never reused, so a channel that has ended is simply ignored.
enum class Channel : std::uint64_t { None = 0 };

struct Playback {
    int loops = 1; ///< How many times it plays in all.
    double startMs = 0;
    double volume = 1;
};

/// Plays the embedded sounds by name, such as "sound15" or "music0", any number at once.
class Audio {
public:
    virtual ~Audio() = default;

    virtual Channel play(std::string_view name, const Playback& playback) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stopAll() = 0;
};

} // namespace pimsy
