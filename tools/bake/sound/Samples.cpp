/*
 * Measures how loud samples are and mixes one run of them into another. Both RMS functions slide a
 * window over the input; rms makes it as long as the input, so that it covers everything.
 */
#include "bake/sound/Samples.h"

#include <algorithm>

namespace pimsy::sound {

namespace {

double loudestWindow(std::span<const float> samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Input shorter than the window counts as if padded with silence: 2205 frames of 1 in a window
    // of 4410 give 0.71. Empty input gives 0 instead of dividing by zero.
    return most > 0 ? std::sqrt(most / static_cast<double>(window)) : 0;
}

} // namespace

double peak(std::span<const float> samples) {
    float most = 0;
    for (const float sample : samples)
        most = std::max(most, std::abs(sample));
    return most;
}

double rms(std::span<const float> samples) {
    return loudestWindow(samples, samples.size());
}

double loudestRms(std::span<const float> samples) {
    return loudestWindow(samples, toFrames(0.1));
}

void mixInto(Samples& target, std::span<const float> source, double gain, std::size_t at) {
    target.resize(std::max(target.size(), at + source.size()));
    for (const float sample : source)
        target[at++] += static_cast<float>(sample * gain);
}

} // namespace pimsy::sound
