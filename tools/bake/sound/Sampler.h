#pragma once

#include "bake/sound/Samples.h"
#include "bake/sound/Score.h"

#include <fluidsynth.h>

#include <filesystem>
#include <memory>

namespace pimsy::sound {

/// Plays notes on a soundfont's instruments, dry and in mono. An instrument's samples are decoded when
/// it is first played and then kept.
class Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundfont);

    /// Runs on until the last note has died away.
    [[nodiscard]] Samples play(const Line& line);

private:
    void select(const Instrument& instrument);
    void renderBlock(Samples& samples);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
    int _font = FLUID_FAILED;
};

} // namespace pimsy::sound
