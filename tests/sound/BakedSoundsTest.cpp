/*
 * Decodes each baked sound from the folder that PIMSY_BAKED_SOUNDS names and measures the samples
 * themselves. load() splits a file into its two channels, and the tests check those for length,
 * level, peaks and likeness to one another. The music must also run on from its end to its start
 * without a step, and two effects are held against the level of a third.
 */
#include "bake/sound/Samples.h"

#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <filesystem>
#include <map>

namespace pimsy::sound {
namespace {

const std::filesystem::path FOLDER = PIMSY_BAKED_SOUNDS;

struct Family {
    std::string prefix;
    int count;
    double shortest, longest; ///< Seconds.
    double softest, loudest;  ///< dBFS of the loudest moment.
};
const Family FAMILIES[] = {{"csound", 13, 0.04, 4, -25, -16},
                           {"sound", 87, 0.04, 4.5, -31, -16},
                           {"msound", 1, 8, 15, -21, -17},
                           {"music", 4, 8, 100, -28, -17}};

Stereo load(const std::string& name) {
    // SndfileHandle does not throw for a file that it cannot open but reports a sample rate of 0,
    // so the check below catches that too.
    SndfileHandle file((FOLDER / (name + ".ogg")).c_str());
    if (file.samplerate() != SAMPLE_RATE || file.channels() != 2)
        throw std::runtime_error(name + " is missing or not 44.1 kHz stereo");
    // Each frame holds a left and a right sample in turn, hence twice as many samples, dealt out
    // below by i % 2.
    Samples both(2 * file.frames());
    file.read(both.data(), std::ssize(both));
    Stereo sound;
    for (std::size_t i = 0; i < both.size(); ++i)
        sound[i % 2].push_back(both[i]);
    return sound;
}

/// The cosine of the angle between the openings of two sounds: 1 when they differ only in level.
double likeness(const Samples& a, const Samples& b) {
    // `b` must be as long as `a`, and neither may be silent, or the division is by zero. A sound
    // against its double gives 1, against its inverse -1.
    double product = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        product += a[i] * b[i];
    return product / static_cast<double>(a.size()) / (rms(a) * rms(b));
}

TEST(BakedSounds, EachIsPromptAudibleUnclippedAndItsOwn) {
    std::map<std::string, Samples> openings;
    std::uintmax_t bytes = 0;
    for (const Family& family : FAMILIES) {
        for (int number = 0; number < family.count; ++number) {
            const std::string name = family.prefix + std::to_string(number);
            SCOPED_TRACE(name);
            const auto [left, right] = load(name);
            bytes += std::filesystem::file_size(FOLDER / (name + ".ogg"));
            // Asserted, not just expected: the span of 10 ms taken below must lie within the
            // sound.
            ASSERT_GE(left.size(), toFrames(family.shortest));
            EXPECT_LE(left.size(), toFrames(family.longest));
            EXPECT_GE(toDecibels(loudestRms(left)), family.softest);
            EXPECT_LE(toDecibels(loudestRms(left)), family.loudest);
            EXPECT_LT(toDecibels(std::max(peak(left), peak(right))), -1);
            EXPECT_GT(toDecibels(peak(std::span(left).first(toFrames(0.01)))), -55);

            Samples opening;
            // Takes every eighth sample of the first half second, 2757 out of 22050. Zeros stand
            // in past the end of a short sound, since likeness() needs equal lengths.
            for (std::size_t i = 0; i < toFrames(0.5); i += 8)
                opening.push_back(i < left.size() ? left[i] : 0);
            for (const auto& [other, otherOpening] : openings)
                EXPECT_LT(likeness(opening, otherOpening), 0.9) << other;
            openings[name] = opening;
        }
    }
    EXPECT_LT(bytes, 8'000'000U);
}

TEST(BakedSounds, MusicLoopsWithoutClickOrGapUnderTheEffects) {
    // Beats times 60 over the tempo: 32 * 3 beats at 108 a minute last 53.3 seconds.
    const std::pair<const char*, double> tracks[] = {
        {"music0", 32 * 3 * 60 / 108.0}, {"music1", 48 * 4 * 60 / 126.0}, {"music2", 8}, {"music3", 32}};
    const double fanfare = toDecibels(loudestRms(load("sound16")[0]));
    for (const auto& [name, seconds] : tracks) {
        SCOPED_TRACE(name);
        for (const Samples& side : load(name)) {
            ASSERT_EQ(side.size(), toFrames(seconds));
            EXPECT_LT(toDecibels(rms(side)), fanfare - 7);
            const auto end = std::span(side).last(toFrames(0.02));
            const auto start = std::span(side).first(toFrames(0.02));
            EXPECT_GT(toDecibels(std::min(rms(end), rms(start))), -55);
            // Carries the last two samples on in a straight line: after 0.08 and 0.10 the first
            // sample must be within 0.005 of 0.12.
            EXPECT_LT(std::abs(start.front() - (2 * end.back() - end[end.size() - 2])), 0.005);
        }
    }
}

TEST(BakedSounds, ThoseHeardEveryFewTicksAreTheQuietestAndOverBeforeTheNext) {
    const double queued = loudestRms(load("sound15")[0]);
    for (const char* name : {"sound14", "sound32"}) {
        const Samples sound = load(name)[0];
        EXPECT_LT(loudestRms(sound), queued) << name;
        EXPECT_LT(sound.size(), toFrames(9 / 30.0)) << name;
    }
}

} // namespace
} // namespace pimsy::sound
