/*
 * Turns the text of a score into sounds made of layers. The parser takes statements in order: a
 * sound sets the metre and becomes the current one, a phrase is stored for later use, and anything
 * else adds a layer to the current sound. Readers use up the words and settings they know, so
 * whatever remains after a statement is an error. Order in the score therefore matters: a layer
 * needs a sound above it, and a phrase must be defined before it is used.
 */
#include "bake/sound/Score.h"

#include "bake/sound/Instruments.h"
#include "bake/sound/Notation.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace pimsy::sound {

namespace {

using Source = Gesture::Source;

// Any keyword other than sound, phrase and play is looked up here, so a misspelt one fails as an
// unknown statement.
const std::map<std::string, Source> SOURCES{
    {"tone", Source::Tone}, {"noise", Source::Noise}, {"voice", Source::Voice}};

// The points are spread evenly over the gesture: a "hit" of 0.5 s has fallen to 0.5 after 0.1 s. A
// single point, as in "flat", holds for the whole length.
const std::map<std::string, Curve> SHAPES{{"hit", {1, 0.5, 0.24, 0.11, 0.04, 0}},
                                          {"call", {0.3, 1, 1, 0.9, 0.8, 0.55, 0}},
                                          {"swell", {0, 0.6, 1, 0.6, 0}},
                                          {"rise", {0.15, 0.3, 0.5, 0.8, 1, 0}},
                                          {"flat", {1}}};

/// The three lowest resonances of a grown person's mouth, in hertz; "m" is the closed mouth.
const std::map<std::string, std::array<double, 3>> VOWELS{{"a", {780, 1250, 2600}}, {"e", {560, 1850, 2600}},
                                                          {"i", {310, 2250, 3000}}, {"o", {490, 850, 2500}},
                                                          {"u", {330, 750, 2300}},  {"m", {250, 420, 1900}}};

// Without the setting both values stay 0, which leaves the sound unchanged. The deepest value
// depends on the unit: 12 semitones for vibrato, 1 for tremolo.
Wobble readWobble(const std::optional<Word>& setting, double deepest) {
    if (!setting)
        return {};
    const auto pieces = setting->pieces(',');
    if (pieces.size() != 2)
        setting->fail("'" + setting->text + "' is not 'rate,depth'");
    return {pieces[0].number(0, 200), pieces[1].number(0, deepest)};
}

// Builds one curve per resonance, with one point per vowel: "a,o" gives the lowest resonance the
// points 780 and 490. A larger size lowers them all, so "a" at size 2 becomes 390, 625 and 1300
// Hz.
void readThroat(Statement& statement, Gesture& gesture) {
    const double size = statement.number("size", 1, 0.3, 4);
    gesture.formants.resize(3);
    for (const Word& vowel : statement.require("vowels").pieces(','))
        for (std::size_t i = 0; i < gesture.formants.size(); ++i)
            gesture.formants[i].push_back(vowel.lookUp(VOWELS, "vowel")[i] / size);
    gesture.rough = statement.number("rough", 0, 0, 1);
    gesture.breath = statement.number("breath", 0.05, 0, 1);
}

Gesture readGesture(Statement& statement) {
    Gesture gesture{.source = statement.keyword.lookUp(SOURCES, "statement")};
    gesture.start = statement.number("at", 0, 0, 60);
    gesture.length = statement.require("for").number(0.005, 60);
    for (const Word& point : statement.require("pitch").pieces(','))
        gesture.pitch.push_back(point.number(20, 12000));
    // The default is wrapped in a word of its own, so that it goes through the same lookup as a
    // written shape.
    gesture.gain = statement.take("shape").value_or(statement.keyword.with("call")).lookUp(SHAPES, "shape");
    gesture.vibrato = readWobble(statement.take("vibrato"), 12);
    gesture.tremolo = readWobble(statement.take("tremolo"), 1);
    // The repeat settings are read only alongside "times"; without it they are left over and
    // rejected. A fade of 6 puts the third sounding 12 dB below the first, and a negative fade
    // makes repeats louder.
    if (const auto times = statement.take("times")) {
        gesture.times = times->whole(1, 64);
        gesture.every = statement.require("every").number(0.005, 10);
        gesture.step = statement.number("step", 0, -12, 12);
        gesture.fade = statement.number("fade", 0, -12, 24);
    }
    // Each source takes just its own settings, so "bright" on a noise is reported rather than
    // ignored.
    switch (gesture.source) {
    case Source::Tone:
        gesture.bright = statement.number("bright", 0, 0, 0.9);
        break;
    case Source::Noise:
        gesture.focus = statement.number("focus", 1.5, 0.5, 40);
        break;
    case Source::Voice:
        readThroat(statement, gesture);
        break;
    }
    return gesture;
}

class Parser {
public:
    void read(Statement& statement) {
        if (statement.keyword.text == "sound")
            openSound(statement);
        else if (statement.keyword.text == "phrase")
            definePhrase(statement);
        else
            addLayer(statement);
        statement.rejectLeftovers();
    }

    // Layers follow their sound, so an empty one can be detected only at the end. The sounds are
    // moved out, so call this once.
    std::vector<Sound> finish() {
        for (const Sound& sound : _sounds)
            if (sound.layers.empty())
                throw ScoreError(sound.place, "'" + sound.name + "' has nothing to play");
        return std::move(_sounds);
    }

private:
    void openSound(Statement& statement) {
        const Word name = statement.takeName();
        if (std::ranges::count(_sounds, name.text, &Sound::name) > 0)
            name.fail("there is already a sound '" + name.text + "'");
        // Assigning a whole new metre keeps the previous sound's beats from carrying over. It must
        // be complete before the loop's length is worked out below: 4 bars of 3 beats count as 12
        // beats.
        _meter = {.tempo = statement.number("tempo", 120, 20, 400),
                  .swing = statement.number("swing", 0.5, 0.5, 0.75)};
        if (const auto beats = statement.take("beats"))
            _meter.beatsPerBar = beats->whole(1, 12);
        const auto bars = statement.take("loop");
        _sounds.push_back(
            {.place = name.place,
             .name = name.text,
             .level = statement.number("level", -18, -60, 0),
             .room = statement.number("room", 0.08, 0, 1),
             .loopSeconds = bars ? _meter.seconds(bars->whole(1, 256) * _meter.beatsPerBar) : 0});
    }

    void definePhrase(Statement& statement) {
        const Word name = statement.takeName();
        // The words are expanded before the name is stored, so a phrase cannot contain itself.
        // Taking the words out leaves none for rejectLeftovers to complain about.
        if (!_phrases.emplace(name.text, expand(std::exchange(statement.words, {}), _phrases)).second)
            name.fail("there is already a phrase '" + name.text + "'");
    }

    void addLayer(Statement& statement) {
        if (_sounds.empty())
            statement.keyword.fail("'" + statement.keyword.text + "' comes before any 'sound'");
        Layer layer{.place = statement.keyword.place,
                    .level = statement.number("level", 0, -60, 20),
                    .pan = statement.number("pan", 0, -1, 1)};
        if (statement.keyword.text == "play")
            layer.content = readLine(statement);
        else
            layer.content = readGesture(statement);
        _sounds.back().layers.push_back(std::move(layer));
    }

    // The first word names the instrument and the rest are notes. It uses the current sound's
    // metre and loop, so addLayer must have checked that there is a sound.
    Line readLine(Statement& statement) const {
        const Instrument instrument = statement.takeName().lookUp(INSTRUMENTS, "instrument");
        const auto octave = statement.take("octave");
        NoteReader reader(_meter, octave ? 12 * octave->whole(-4, 4) : 0,
                          statement.number("hold", 0.9, 0.05, 16));
        for (const Word& word : expand(std::exchange(statement.words, {}), _phrases))
            reader.read(word);
        const double loop = _sounds.back().loopSeconds;
        // A line in a loop must fill it exactly, or the repeat would come at the wrong moment; the
        // tolerance absorbs rounding. One-shots may have any length.
        if (loop > 0 && std::abs(reader.seconds() - loop) > 1e-6) {
            const double bar = _meter.seconds(_meter.beatsPerBar);
            statement.keyword.fail(
                fmt::format("{:g} bars in a loop of {:g}", reader.seconds() / bar, loop / bar));
        }
        return {instrument, reader.notes()};
    }

    std::vector<Sound> _sounds;
    // Kept from one sound to the next, unlike the metre.
    Phrases _phrases;
    Meter _meter;
};

} // namespace

std::vector<Sound> parseScore(std::string_view text, const std::string& fileName) {
    Parser parser;
    for (Statement& statement : readStatements(text, fileName))
        parser.read(statement);
    return parser.finish();
}

} // namespace pimsy::sound
