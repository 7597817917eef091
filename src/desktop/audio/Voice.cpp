/*
 * Decodes a sound held in memory through vorbisfile, a block at a time, and adds it to a buffer
 * shared with other voices. The library pulls its bytes through read(), seek() and tell(), which
 * keep their place in _position. mixInto() counts down the plays, rewinds between them and brings
 * the volume to the wanted one.
 */
#include "desktop/audio/Voice.h"

#include <algorithm>

namespace pimsy {

// Opening already uses the callbacks, so the view and the position must be declared ahead of
// _open.
Voice::Voice(std::string_view ogg, const Playback& playback)
    : _ogg(ogg), _open(ov_open_callbacks(this, &_file, nullptr, 0, {read, seek, nullptr, tell}) == 0),
      _playsLeft(_open ? std::max(playback.loops, 1) : 0), _startSeconds(playback.startMs / 1000) {
    setVolume(playback.volume);
    _volume = _wantedVolume;
    if (_open && _startSeconds > 0)
        rewind();
}

Voice::~Voice() {
    if (_open)
        ov_clear(&_file);
}

void Voice::setVolume(double volume) {
    if (!_stopping)
        _wantedVolume = volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

void Voice::stop() {
    // Must come before the flag, after which setVolume() changes nothing.
    setVolume(0);
    _stopping = true;
}

void Voice::rewind() {
    if (ov_time_seek(&_file, _startSeconds) != 0)
        _playsLeft = 0;
}

bool Voice::mixInto(std::span<float> samples) {
    const auto length = static_cast<int>(samples.size() / SPEAKERS);
    // From 0 to 1 over 1024 frames, each frame is 1/1024 louder than the last.
    const float glide = (_wantedVolume - _volume) / static_cast<float>(length);
    for (int done = 0; done < length && _playsLeft > 0;) {
        float** decoded = nullptr;
        const long count = ov_read_float(&_file, &decoded, length - done, nullptr);
        // An error uses up a play just as the end does, so the loop finishes. After a rewind the
        // next play fills the rest of the same block.
        if (count <= 0) {
            if (--_playsLeft > 0)
                rewind();
            continue;
        }
        const float* left = decoded[0];
        // With one channel this is the left one again.
        const float* right = decoded[ov_info(&_file, -1)->channels - 1];
        for (long i = 0; i < count; ++i, ++done) {
            const float volume = _volume + glide * static_cast<float>(done);
            samples[SPEAKERS * done] += left[i] * volume;
            samples[SPEAKERS * done + 1] += right[i] * volume;
        }
    }
    _volume = _wantedVolume;
    // A stopped voice ends with this block, over which it has faded out.
    return _playsLeft > 0 && !_stopping;
}

std::size_t Voice::read(void* to, std::size_t size, std::size_t count, void* voice) {
    auto& self = *static_cast<Voice*>(voice);
    const std::size_t copied = self._ogg.copy(static_cast<char*>(to), size * count, self._position);
    self._position += copied;
    return copied / size;
}

int Voice::seek(void* voice, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<Voice*>(voice);
    const ogg_int64_t size = std::ssize(self._ogg);
    const ogg_int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_END ? size : tell(voice);
    // Kept within the sound, since copy() in read() throws for a position past the end.
    self._position = std::clamp<ogg_int64_t>(origin + offset, 0, size);
    return 0;
}

long Voice::tell(void* voice) {
    return static_cast<long>(static_cast<Voice*>(voice)->_position);
}

} // namespace pimsy
