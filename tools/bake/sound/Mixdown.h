#pragma once

#include "bake/sound/Sampler.h"

namespace pimsy::sound {

/// The finished sound at its level: a loop has its exact length, with what rings on wrapped round to its
/// start; a one-shot has no silence at either end. Throws `ScoreError` for a silent layer or too high a peak.
[[nodiscard]] Stereo mixDown(const Sound& sound, Sampler& sampler);

} // namespace pimsy::sound
