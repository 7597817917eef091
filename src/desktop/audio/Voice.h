#pragma once

#include "platform/Audio.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <span>

namespace pimsy {

/// One start of one Ogg Vorbis sound, decoded as it is heard.
class Voice {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int SPEAKERS = 2;

    Voice(std::string_view ogg, const Playback& playback);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Changes glide over the next block, since a jump would click.
    void setVolume(double volume);
    void stop();

    /// Adds its next block to the interleaved samples. False when it has ended.
    [[nodiscard]] bool mixInto(std::span<float> samples);

private:
    static std::size_t read(void* to, std::size_t size, std::size_t count, void* voice);
    static int seek(void* voice, ogg_int64_t offset, int whence);
    static long tell(void* voice);

    void rewind();

    std::string_view _ogg;
    std::size_t _position = 0;
    OggVorbis_File _file{};
    bool _open;
    int _playsLeft;
    double _startSeconds;
    float _volume;
    float _wantedVolume;
    bool _stopping = false;
};

} // namespace pimsy
