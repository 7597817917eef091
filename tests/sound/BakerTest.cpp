/*
 * Feeds small scores through the parser and the mixer and checks the notes, the messages, the
 * pitches and the bytes of the file. bake() goes the whole way from text to samples, and hertzAt()
 * reads the pitch back out of them, so no reference recording is needed.
 */
#include "bake/sound/Mixdown.h"
#include "bake/sound/OggFile.h"

#include <gmock/gmock.h>

#include <fstream>

namespace pimsy::sound {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

// Mixes each sound of the score but returns only the last, or an empty Stereo if there is none.
Stereo bake(std::string_view score) {
    Sampler sampler(PIMSY_SOUNDFONT);
    Stereo last;
    for (const Sound& sound : parseScore(score, "t.score"))
        last = mixDown(sound, sampler);
    return last;
}

/// The pitch of a nearly pure tone in the tenth of a second from `start`.
double hertzAt(const Samples& samples, double start) {
    // Counts the crossings from below zero to zero or above: 40 in a tenth of a second make 400
    // hertz. The result therefore moves in steps of 10.
    int cycles = 0;
    for (std::size_t i = toFrames(start); i < toFrames(start + 0.1); ++i)
        cycles += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return cycles * 10;
}

TEST(Score, TimesNotesWithSwingPhrasesChordsAndSlides) {
    const auto sounds = parseScore("phrase pair C4/8 F#4 # swung\n"
                                   "sound s tempo=60 beats=3 swing=0.75\n"
                                   "play flute hold=1 octave=1 $pair*2\n"
                                   "  r/4 | ff Bb3+D4>C4/2.\n",
                                   "t.score");
    const auto note = [](double start, double length, int key, int velocity, int slide) {
        return FieldsAre(DoubleNear(start, 1e-9), DoubleNear(length, 1e-9), key, velocity, slide);
    };
    // At tempo 60 a beat is a second, and swing 0.75 splits it into 0.75 and 0.25. octave=1 lifts
    // C4 from 60 to 72. Two pairs and the rest take three seconds, then the chord starts, of which
    // only D4 slides, two semitones down.
    EXPECT_THAT(std::get<Line>(sounds.at(0).layers.at(0).content).notes,
                testing::ElementsAre(note(0, 0.75, 72, 90, 0), note(0.75, 0.25, 78, 77, 0),
                                     note(1, 0.75, 72, 84, 0), note(1.75, 0.25, 78, 77, 0),
                                     note(3, 3, 70, 118, 0), note(3, 3, 74, 118, -2)));
}

TEST(Score, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"play flute C4", "t.score:1: 'play' comes before any 'sound'"},
        {"sound s\nplay kazoo C4", "t.score:2: unknown instrument 'kazoo'"},
        {"sound s\nplay flute C4\n\n  H4", "t.score:4: unknown note 'H'"},
        {"sound s\nplay flute C4/0", "t.score:2: '0' is not a number from 1 to 128"},
        {"sound s\nplay flute C4/1 | C4/4. |", "t.score:2: the bar line falls 1.5 beats into bar 2"},
        {"sound s loop=2\nplay flute C4/1*3", "t.score:2: 3 bars in a loop of 2"},
        {"phrase p $p", "t.score:1: unknown phrase 'p'"},
        {"sound s\ntone for=1", "t.score:2: 'tone' needs 'pitch='"},
        {"sound s\ntone for=1 pitch=99\n  rough=1", "t.score:3: 'tone' has no setting 'rough'"},
        {"sound s\nsound s", "t.score:2: there is already a sound 's'"},
        {"sound s", "t.score:1: 's' has nothing to play"},
        {"sound s\nplay flute r", "t.score:2: this layer is silent"},
        {"sound s level=-1\ntone for=1 pitch=99", "t.score:1: 's' peaks at"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { bake(mistake.first); },
                    testing::ThrowsMessage<ScoreError>(testing::StartsWith(mistake.second)));
}

TEST(Baker, SlidesAndRepeatsReachTheirPitch) {
    // The note lasts two seconds, so the tenth measured lies around its middle, where the slide is
    // six semitones up: 440 times the root of 2 is 622. A slide even in hertz would be at 660 and
    // fail.
    const Samples slide = bake("sound s room=0\nplay ocarina hold=1 A4>A5/1")[0];
    EXPECT_NEAR(hertzAt(slide, 0.95), 622, 20);
    const Samples steps = bake("sound s room=0\ntone for=0.2 pitch=400 times=2 every=0.5 step=12")[0];
    EXPECT_NEAR(hertzAt(steps, 0.05), 400, 10);
    EXPECT_NEAR(hertzAt(steps, 0.55), 800, 10);
}

TEST(Baker, WhatRingsPastALoopsEndIsHeardAtItsStart) {
    // The tone lasts from 1.8 to 2.2 seconds, so its last 0.2 land on the start of the two-second
    // loop.
    const Samples loop = bake("sound s loop=1 room=0\ntone at=1.8 for=0.4 pitch=500 shape=flat")[0];
    EXPECT_EQ(loop.size(), toFrames(2));
    EXPECT_NEAR(hertzAt(loop, 0.05), 500, 10);
}

TEST(Baker, TheSameScoreGivesTheSameBytes) {
    const auto path = std::filesystem::current_path() / "same-bytes.ogg";
    const auto bytes = [&] {
        writeOgg(path, bake("sound s\nplay ocarina C5/16\nvoice for=0.2 pitch=200 vowels=a rough=1"));
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(bytes() == bytes());
    std::filesystem::remove(path);
}

} // namespace
} // namespace pimsy::sound
