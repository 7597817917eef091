#pragma once

#include "bake/sound/Samples.h"
#include "bake/sound/Score.h"

namespace pimsy::sound {

/// The gesture with its repeats, from the sound's beginning on. The same gesture gives the same samples.
[[nodiscard]] Samples synthesise(const Gesture& gesture);

} // namespace pimsy::sound
