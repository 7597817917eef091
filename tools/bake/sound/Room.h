#pragma once

#include "bake/sound/Samples.h"

namespace pimsy::sound {

/// Adds a small hall's reverberation and lengthens the sound by its tail. At 1 it is about as loud as
/// the sound itself.
void addRoom(Stereo& sound, double amount);

} // namespace pimsy::sound
