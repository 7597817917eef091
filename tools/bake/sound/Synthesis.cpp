#include "bake/sound/Synthesis.h"

#include "core/Random.h"

#include <algorithm>
#include <numbers>

namespace pimsy::sound {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TURN = 2 * PI;
constexpr double HIGHEST_HERTZ = 14000;
/// Every gesture fades in and out over at least this many seconds, so that none clicks.
constexpr double EDGE = 0.003;

double valueAt(const Curve& curve, double progress) {
    const double position = progress * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const double t = position - static_cast<double>(index);
    const double eased = (t + t * t * (3 - 2 * t)) / 2;
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], eased);
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class Resonator {
public:
    double filter(double input, double hertz, double sharpness) {
        const double g = std::tan(PI * hertz / SAMPLE_RATE);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
        _band = 2 * band - _band;
        _low += 2 * g * band;
        return band / sharpness;
    }

private:
    double _band = 0;
    double _low = 0;
};

/// One sounding of a gesture, sample by sample.
class Generator {
public:
    Generator(const Gesture& gesture, Random& random) : _gesture(gesture), _random(random) {}

    double next(double hertz, double progress) {
        switch (_gesture.source) {
        case Gesture::Source::Tone:
            return tone(hertz);
        case Gesture::Source::Noise:
            return noise(hertz);
        case Gesture::Source::Voice:
            return voice(hertz, progress);
        }
        return 0;
    }

private:
    double white() { return 2 * _random.next() - 1; }

    /// True when a new cycle begins.
    bool advance(double hertz) {
        _phase += hertz / SAMPLE_RATE;
        const bool wrapped = _phase >= 1;
        _phase -= std::floor(_phase);
        return wrapped;
    }

    /// The closed form of a series in which each harmonic is `bright` times the one below.
    double tone(double hertz) {
        advance(hertz);
        const double ratio = _gesture.bright;
        return std::sin(TURN * _phase) / (1 + ratio * ratio - 2 * ratio * std::cos(TURN * _phase));
    }

    double noise(double hertz) {
        return _filters[1].filter(_filters[0].filter(white(), hertz, _gesture.focus), hertz, 0.7);
    }

    /// A sawtooth with its jump rounded off against aliasing. No two cycles are alike; in a rough voice
    /// every other one is weak, which is heard as a growl an octave below.
    double vocalFolds(double hertz) {
        const double rough = _gesture.rough;
        if (advance(hertz * _jitter)) {
            _weakCycle = !_weakCycle;
            _jitter = 1 + white() * (0.008 + 0.13 * rough);
            _strength = 1 - rough * (0.45 * _random.next() + (_weakCycle ? 0.5 : 0));
        }
        const double width = hertz / SAMPLE_RATE;
        const double after = std::max(0.0, 1 - _phase / width);
        const double before = std::max(0.0, 1 - (1 - _phase) / width);
        return (2 * _phase - 1 + after * after - before * before) * _strength;
    }

    double voice(double hertz, double progress) {
        constexpr std::array WEIGHTS{1.0, 0.9, 0.45};
        constexpr std::array SHARPNESS{4.0, 7.0, 9.0};
        const double air = white() * (0.5 + _phase) * 3;
        const double source = std::lerp(vocalFolds(hertz), air, _gesture.breath * 0.5);
        double sum = 0.2 * _chest.filter(source, hertz, 1);
        for (std::size_t i = 0; i < _filters.size(); ++i)
            sum += WEIGHTS[i] *
                   _filters[i].filter(source, valueAt(_gesture.formants[i], progress), SHARPNESS[i]);
        // The lips take the fizz off the top.
        return _lips.filter(sum, _gesture.formants[1].front(), 0.3);
    }

    const Gesture& _gesture;
    Random& _random;
    std::array<Resonator, 3> _filters;
    Resonator _chest;
    Resonator _lips;
    double _phase = 0;
    double _jitter = 1;
    double _strength = 1;
    bool _weakCycle = false;
};

Samples soundOnce(const Gesture& gesture, double transpose, Random& random) {
    Generator generator(gesture, random);
    Samples samples(toFrames(gesture.length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = time / gesture.length;
        const double semitones =
            transpose + gesture.vibrato.depth * std::sin(TURN * gesture.vibrato.hertz * time);
        const double hertz =
            std::min(valueAt(gesture.pitch, progress) * std::exp2(semitones / 12), HIGHEST_HERTZ);
        const double tremolo =
            1 - gesture.tremolo.depth * (1 - std::cos(TURN * gesture.tremolo.hertz * time)) / 2;
        const double edge = std::min({1.0, time / EDGE, (gesture.length - time) / EDGE});
        samples[i] = static_cast<float>(generator.next(hertz, progress) * valueAt(gesture.gain, progress) *
                                        tremolo * edge);
    }
    return samples;
}

} // namespace

Samples synthesise(const Gesture& gesture) {
    Random random(toFrames(gesture.start + gesture.length));
    Samples samples;
    for (int i = 0; i < gesture.times; ++i)
        mixInto(samples, soundOnce(gesture, i * gesture.step, random), fromDecibels(-i * gesture.fade),
                toFrames(gesture.start + i * gesture.every));
    return samples;
}

} // namespace pimsy::sound
