#pragma once

#include "desktop/SdlSubsystem.h"
#include "platform/Audio.h"
#include "platform/Resources.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace pimsy {

class Voice;

/// Plays through the sound device. The game only leaves orders; all decoding is done on the device's thread,
/// so that no frame waits for it and no sound is ever in memory decoded.
class Mixer final : public Audio {
public:
    /// With no sound device it says so once, and stays silent.
    explicit Mixer(const Resources& resources);
    ~Mixer() override;

    Channel play(std::string_view name, const Playback& playback) override;
    void setVolume(Channel channel, double volume) override;
    void stopAll() override;

private:
    void openDevice();
    void order(std::function<void()> change);
    void fill(std::span<float> samples);

    const Resources& _resources;
    SdlSubsystem _audio;
    std::uint32_t _device = 0;
    std::uint64_t _starts = 0;
    std::mutex _mutex;
    std::vector<std::function<void()>> _orders;        ///< Guarded by the mutex.
    std::map<Channel, std::unique_ptr<Voice>> _voices; ///< The device's thread's own.
};

} // namespace pimsy
