#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pimsy::sound {

/// A fault in a score. Its text begins with the place, as "day.score:12: ".
struct ScoreError : std::runtime_error {
    ScoreError(const std::string& place, const std::string& problem)
        : std::runtime_error(place + ": " + problem) {}
};

/// A General MIDI preset.
struct Instrument {
    int bank = 0;
    int program = 0;
};

struct Note {
    double start = 0; ///< Seconds.
    double length = 0;
    int key = 0;
    int velocity = 0;
    int slide = 0; ///< Semitones that the pitch travels while the note is held.
};

/// Notes for one sampled instrument.
struct Line {
    Instrument instrument;
    std::vector<Note> notes;
};

/// Values spread evenly over a gesture's length and joined smoothly.
using Curve = std::vector<double>;

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// A synthesised sweep, hiss or call, perhaps repeated.
struct Gesture {
    enum class Source { Tone, Noise, Voice };

    Source source = Source::Tone;
    double start = 0;
    double length = 0;
    Curve pitch; ///< Hertz; for noise, the middle of its band.
    Curve gain;
    Wobble vibrato; ///< Depth in semitones.
    Wobble tremolo; ///< Depth from 0 to 1.
    double bright = 0;
    double focus = 1;
    std::vector<Curve> formants;
    double rough = 0;
    double breath = 0;
    int times = 1;
    double every = 0;
    double step = 0; ///< Semitones from one repeat to the next.
    double fade = 0; ///< Decibels lost from one repeat to the next.
};

struct Layer {
    std::string place;
    std::variant<Line, Gesture> content;
    double level = 0; ///< Decibels, relative to the sound's other layers.
    double pan = 0;
};

struct Sound {
    std::string place;
    std::string name;
    double level = 0; ///< dBFS: a loop's RMS, or that of a one-shot's loudest moment.
    double room = 0;
    double loopSeconds = 0; ///< 0 for a one-shot.
    std::vector<Layer> layers;
};

/// Reads the format of assets/sound/README.md. Throws `ScoreError`.
[[nodiscard]] std::vector<Sound> parseScore(std::string_view text, const std::string& fileName);

} // namespace pimsy::sound
