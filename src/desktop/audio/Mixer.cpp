/*
 * Turns play, volume and stop requests into closures that the audio device's callback runs, so
 * that the map of voices needs no lock. A request passes through order() into a queue under the
 * mutex. Each callback takes the whole queue, applies it in order, has the voices add their
 * samples and limits the sum. Without a device nothing is queued, though play() still hands out a
 * channel.
 */
#include "desktop/audio/Mixer.h"

#include "core/Log.h"
#include "desktop/audio/Voice.h"
#include "desktop/files/Descriptor.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pimsy {
namespace {

/// 23 ms: less than a frame.
constexpr int BLOCK_LENGTH = 1024;

/// Sounds that pile up beyond this level are rounded off instead of clipped.
constexpr float KNEE = 0.8f;

float limited(float sample) {
    // A sample of 1.0 exceeds the knee by 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95. The
    // result stays within -1 and 1.
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

/// ALSA writes a page of complaints about each device that it tries.
class MutedErrors {
public:
    MutedErrors() { ::dup2(Descriptor(::open("/dev/null", O_WRONLY)).get(), STDERR_FILENO); }
    ~MutedErrors() { ::dup2(_original.get(), STDERR_FILENO); }

private:
    // Initialised before the constructor's body redirects the stream, so it holds the real one for
    // the destructor to put back.
    Descriptor _original{::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

SdlSubsystem startAudio() {
    const MutedErrors muted;
    return SdlSubsystem(SDL_INIT_AUDIO);
}

} // namespace

Mixer::Mixer(const Resources& resources) : _resources(resources), _audio(startAudio()) {
    if (_audio)
        openDevice();
    if (_device)
        SDL_PauseAudioDevice(_device, 0);
    else
        logLine("there is no sound device, so the game is silent");
}

Mixer::~Mixer() {
    // Closing ends the callbacks, which use the voices and the queue, before those members are
    // destroyed.
    if (_device)
        SDL_CloseAudioDevice(_device);
}

void Mixer::openDevice() {
    const SDL_AudioSpec format{
        .freq = Voice::SAMPLE_RATE,
        .format = AUDIO_F32SYS,
        .channels = Voice::SPEAKERS,
        .samples = BLOCK_LENGTH,
        .callback =
            [](void* mixer, Uint8* block, int bytes) {
                static_cast<Mixer*>(mixer)->fill({reinterpret_cast<float*>(block), bytes / sizeof(float)});
            },
        .userdata = this};
    const MutedErrors muted;
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

Channel Mixer::play(std::string_view name, const Playback& playback) {
    // The voice keeps a view of these bytes, so they must stay in place while it plays.
    const std::string_view ogg = _resources.read(fmt::format("sound/{}.ogg", name));
    const Channel channel{++_starts};
    order([this, channel, ogg, playback] { _voices[channel] = std::make_unique<Voice>(ogg, playback); });
    return channel;
}

void Mixer::setVolume(Channel channel, double volume) {
    order([this, channel, volume] {
        if (_voices.contains(channel))
            _voices[channel]->setVolume(volume);
    });
}

void Mixer::stopAll() {
    order([this] {
        for (const auto& [channel, voice] : _voices)
            voice->stop();
    });
}

void Mixer::order(std::function<void()> change) {
    const std::scoped_lock lock(_mutex);
    // With no device, no callback would ever empty the queue.
    if (_device)
        _orders.push_back(std::move(change));
}

void Mixer::fill(std::span<float> samples) {
    std::vector<std::function<void()>> orders;
    {
        const std::scoped_lock lock(_mutex);
        // Swapping keeps the lock short: the game does not wait while voices open or decode.
        orders.swap(_orders);
    }
    for (const auto& change : orders)
        change();

    std::ranges::fill(samples, 0.0f);
    // The predicate does the mixing as well: it runs once for each voice, and one that has ended
    // is dropped.
    std::erase_if(_voices, [samples](const auto& entry) { return !entry.second->mixInto(samples); });
    std::ranges::transform(samples, samples.begin(), limited);
}

} // namespace pimsy
