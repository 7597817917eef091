#pragma once

#include "bake/sound/Statement.h"

namespace pimsy::sound {

/// How written lengths become seconds. A beat is a quarter note.
struct Meter {
    double tempo = 120;
    int beatsPerBar = 4;
    double swing = 0.5; ///< The share of a beat that its first eighth takes.

    [[nodiscard]] double seconds(double beats) const;
};

using Phrases = std::map<std::string, std::vector<Word>>;

/// Writes out the words' repeats ("*4") and phrases ("$name").
[[nodiscard]] std::vector<Word> expand(const std::vector<Word>& words, const Phrases& phrases);

/// Turns expanded words into timed notes, checking the bar lines.
class NoteReader {
public:
    /// `hold` is the share of its written length for which a note sounds.
    NoteReader(const Meter& meter, int transpose, double hold)
        : _meter(meter), _transpose(transpose), _hold(hold) {}

    void read(const Word& word);

    [[nodiscard]] const std::vector<Note>& notes() const { return _notes; }
    [[nodiscard]] double seconds() const { return _meter.seconds(_beat); }

private:
    void checkBarLine(const Word& word) const;
    void play(const Word& chord);

    Meter _meter;
    int _transpose;
    double _hold;
    double _beat = 0;
    double _length = 1;
    int _velocity = 84;
    std::vector<Note> _notes;
};

} // namespace pimsy::sound
