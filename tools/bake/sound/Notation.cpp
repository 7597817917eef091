/*
 * Turns the words of a score into timed notes. `expand` first writes out repeats and phrases;
 * `NoteReader` then takes the words in order, carrying beat, length and velocity from one to the
 * next. `Meter` converts beats to seconds, so positions stay in beats until a note is made.
 */
#include "bake/sound/Notation.h"

#include "bake/sound/Instruments.h"

#include <fmt/format.h>

#include <cmath>

namespace pimsy::sound {

namespace {

constexpr double TOLERANCE = 1e-6;
constexpr int DOWNBEAT_ACCENT = 6;
constexpr int OFFBEAT_ACCENT = -7;

// With the accents added, velocities run from 41 to 118, inside MIDI's range of 0 to 127.
const std::map<std::string, int> DYNAMICS{{"pp", 48}, {"p", 60}, {"mp", 72},
                                          {"mf", 84}, {"f", 98}, {"ff", 112}};
const std::map<std::string, int> PITCH_CLASSES{
    {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5}, {"F#", 6},
    {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};

bool isMultiple(double value, double unit) {
    // `remainder` measures to the nearest multiple, so 3.9999999 and 4.0000001 both count as 4.
    // Sums of thirds of a beat need this.
    return std::abs(std::remainder(value, unit)) < TOLERANCE;
}

int readKey(const Word& word) {
    const std::string& text = word.text;
    if (text.empty() || text.back() < '0' || text.back() > '8')
        return word.lookUp(DRUMS, "note or drum");
    // "A4" gives 12 * 5 + 9 = 69, and "C0" gives 12.
    return 12 * (text.back() - '0' + 1) +
           word.with(text.substr(0, text.size() - 1)).lookUp(PITCH_CLASSES, "note");
}

double readBeats(Word value) {
    const bool dotted = value.text.ends_with('.');
    if (dotted)
        value.text.pop_back();
    // The number divides a whole note of four beats, and a dot adds half: "8" is 0.5 beats, "8."
    // is 0.75 and "2." is 3.
    return (dotted ? 6.0 : 4.0) / value.whole(1, 128);
}

/// What stands before and after the one mark that the word may hold.
std::pair<Word, std::optional<Word>> cut(const Word& word, char mark) {
    const auto pieces = word.pieces(mark);
    if (pieces.size() > 2)
        word.fail(fmt::format("more than one '{}' in '{}'", mark, word.text));
    return {pieces.front(), pieces.size() == 2 ? std::optional(pieces.back()) : std::nullopt};
}

} // namespace

double Meter::seconds(double beats) const {
    const double whole = std::floor(beats);
    const double part = beats - whole;
    // Stretches the first half of the beat to `swing` and squeezes the second into the rest. With
    // a swing of 2/3, 0.5 becomes 2/3 and 0.75 becomes 5/6; with 0.5 nothing moves.
    const double swung = part < 0.5 ? 2 * part * swing : 1 - 2 * (1 - part) * (1 - swing);
    return (whole + swung) * 60 / tempo;
}

std::vector<Word> expand(const std::vector<Word>& words, const Phrases& phrases) {
    std::vector<Word> result;
    for (const Word& word : words) {
        const auto [item, count] = cut(word, '*');
        // The words of a phrase go in as they are stored, without being expanded again here.
        const std::vector<Word> once = item.text.starts_with('$')
                                           ? item.with(item.text.substr(1)).lookUp(phrases, "phrase")
                                           : std::vector{item};
        for (int left = count ? count->whole(1, 256) : 1; left > 0; --left)
            result.insert(result.end(), once.begin(), once.end());
    }
    return result;
}

void NoteReader::read(const Word& word) {
    if (word.text == "|") {
        checkBarLine(word);
    } else if (DYNAMICS.contains(word.text)) {
        _velocity = DYNAMICS.at(word.text);
    } else {
        const auto [chord, value] = cut(word, '/');
        // A length holds until the next one is written: in "C4/8 D4 r" all three last an eighth. A
        // rest only moves the beat on.
        if (value)
            _length = readBeats(*value);
        if (chord.text != "r")
            play(chord);
        _beat += _length;
    }
}

void NoteReader::checkBarLine(const Word& word) const {
    // After 7 beats of four to the bar, the message says 3 beats into bar 2.
    if (!isMultiple(_beat, _meter.beatsPerBar))
        word.fail(fmt::format("the bar line falls {:g} beats into bar {}",
                              std::fmod(_beat, _meter.beatsPerBar),
                              static_cast<int>(_beat / _meter.beatsPerBar) + 1));
}

void NoteReader::play(const Word& chord) {
    // At the initial velocity of 84, a note gets 90 on the first beat of a bar, 84 on other beats
    // and 77 between them.
    const int accent = isMultiple(_beat, _meter.beatsPerBar) ? DOWNBEAT_ACCENT
                       : isMultiple(_beat, 1)                ? 0
                                                             : OFFBEAT_ACCENT;
    for (const Word& member : chord.pieces('+')) {
        const auto [from, to] = cut(member, '>');
        // The length is the difference of two times because swing makes it depend on position: at
        // tempo 120 and swing 2/3, an eighth lasts 1/3 second on the beat and 1/6 off it. The
        // slide needs no transposing, since the shift would cancel out.
        const Note note{.start = seconds(),
                        .length = (_meter.seconds(_beat + _length) - seconds()) * _hold,
                        .key = readKey(from) + _transpose,
                        .velocity = _velocity + accent,
                        .slide = to ? readKey(*to) - readKey(from) : 0};
        if (note.key < 0 || note.key > 127 || std::abs(note.slide) > WIDEST_SLIDE)
            member.fail("'" + member.text + "' is out of range");
        _notes.push_back(note);
    }
}

} // namespace pimsy::sound
