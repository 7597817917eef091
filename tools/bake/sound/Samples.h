#pragma once

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace pimsy::sound {

inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;
/// Left and right, equally long.
using Stereo = std::array<Samples, 2>;

[[nodiscard]] inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}
[[nodiscard]] inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}
[[nodiscard]] inline double toDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

[[nodiscard]] double peak(std::span<const float> samples);
[[nodiscard]] double rms(std::span<const float> samples);
/// The RMS of the loudest tenth of a second, which is about as long as the ear takes to judge a level.
[[nodiscard]] double loudestRms(std::span<const float> samples);

/// Adds `source` from frame `at` on, lengthening `target` to hold it.
void mixInto(Samples& target, std::span<const float> source, double gain, std::size_t at = 0);

} // namespace pimsy::sound
