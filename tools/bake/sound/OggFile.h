#pragma once

#include "bake/sound/Samples.h"

#include <filesystem>

namespace pimsy::sound {

/// Writes Ogg Vorbis; the same sound always gives the same bytes. A failure throws and leaves the old file.
void writeOgg(const std::filesystem::path& path, const Stereo& sound);

} // namespace pimsy::sound
