#include "bake/sound/Mixdown.h"

#include "bake/sound/Room.h"
#include "bake/sound/Synthesis.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace pimsy::sound {

namespace {

/// In dBFS. The encoder may overshoot by some of the decibel that is left below -1.
constexpr double HIGHEST_PEAK = -2;
/// A one-shot starts and ends this many decibels below its peak.
constexpr double ONSET = -40;
constexpr double DIED_AWAY = -42;
constexpr double FADE_IN = 0.001;
constexpr double FADE_OUT = 0.04;
/// A loop is cut this long before its first beat: the encoder would smear an attack across the seam.
constexpr double LEAD_IN = 0.006;
constexpr double LOWEST_HERTZ = 25;

/// Some instruments were sampled off centre, which thumps when a sound is stopped.
void removeRumble(Samples& samples) {
    double drift = 0;
    for (float& sample : samples) {
        drift += (sample - drift) * 2 * std::numbers::pi * LOWEST_HERTZ / SAMPLE_RATE;
        sample -= static_cast<float>(drift);
    }
}

void addLayer(Stereo& mix, const Layer& layer, Sampler& sampler) {
    const auto* line = std::get_if<Line>(&layer.content);
    Samples samples = line ? sampler.play(*line) : synthesise(std::get<Gesture>(layer.content));
    removeRumble(samples);
    // Instruments differ widely in how loudly they were sampled, so the score's level is a measured one.
    const double measured = loudestRms(samples);
    if (measured < fromDecibels(-90))
        throw ScoreError(layer.place, "this layer is silent");
    const double gain = fromDecibels(layer.level) / measured;
    const double angle = (layer.pan + 1) * std::numbers::pi / 4;
    mixInto(mix[0], samples, gain * std::cos(angle));
    mixInto(mix[1], samples, gain * std::sin(angle));
}

void wrapRound(Stereo& mix, std::size_t frames) {
    for (Samples& side : mix) {
        for (std::size_t i = frames; i < side.size(); ++i)
            side[i % frames] += side[i];
        side.resize(frames);
        std::ranges::rotate(side, side.end() - static_cast<std::ptrdiff_t>(toFrames(LEAD_IN)));
    }
}

double stereoPeak(const Stereo& mix) {
    return std::max(peak(mix[0]), peak(mix[1]));
}

void trim(Stereo& mix) {
    const double top = stereoPeak(mix);
    const auto below = [&](std::size_t i, double decibels) {
        return std::max(std::abs(mix[0][i]), std::abs(mix[1][i])) < top * fromDecibels(decibels);
    };
    std::size_t first = 0;
    while (below(first, ONSET))
        ++first;
    std::size_t last = mix[0].size() - 1;
    while (below(last, DIED_AWAY))
        --last;
    const std::size_t frames = std::min(last + toFrames(FADE_OUT), mix[0].size()) - first;
    for (Samples& side : mix) {
        for (std::size_t i = 0; i < frames; ++i) {
            const double fromStart = static_cast<double>(i) / SAMPLE_RATE;
            const double toEnd = static_cast<double>(frames - i) / SAMPLE_RATE;
            side[i] =
                side[first + i] * static_cast<float>(std::min({1.0, fromStart / FADE_IN, toEnd / FADE_OUT}));
        }
        side.resize(frames);
    }
}

void setLevel(Stereo& mix, const Sound& sound) {
    const auto measure = sound.loopSeconds > 0 ? rms : loudestRms;
    const double measured = std::hypot(measure(mix[0]), measure(mix[1])) / std::numbers::sqrt2;
    const auto gain = static_cast<float>(fromDecibels(sound.level) / measured);
    for (Samples& side : mix)
        for (float& sample : side)
            sample *= gain;
    if (const double top = toDecibels(stereoPeak(mix)); top > HIGHEST_PEAK)
        throw ScoreError(sound.place, fmt::format("'{}' peaks at {:.1f} dBFS, above {}: lower its level",
                                                  sound.name, top, HIGHEST_PEAK));
}

} // namespace

Stereo mixDown(const Sound& sound, Sampler& sampler) {
    Stereo mix;
    for (const Layer& layer : sound.layers)
        addLayer(mix, layer, sampler);
    addRoom(mix, sound.room);
    if (sound.loopSeconds > 0)
        wrapRound(mix, toFrames(sound.loopSeconds));
    else
        trim(mix);
    setLevel(mix, sound);
    return mix;
}

} // namespace pimsy::sound
