/*
 * Plays the game's sounds through the real mixer into a file and judges them by the samples that
 * arrive there. The mixer tests give orders to the sound manager, then listen waits for the
 * recording to grow and cuts out a later stretch. What a voice yields by itself, without mixer or
 * device, serves as the reference, both for finding music in the recording and for the test of
 * loops and start positions.
 */
#include "desktop/audio/Mixer.h"
#include "desktop/audio/Voice.h"
#include "desktop/files/Files.h"
#include "engine/Engine.h"
#include "game/manager/SoundMgr.h"
#include "support/FakePlatform.h"
#include "support/RealTime.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace pimsy {
namespace {

using Samples = std::vector<float>;
constexpr std::size_t SECOND = Voice::SAMPLE_RATE * Voice::SPEAKERS;

/// The start of a sound as one voice plays it alone.
Samples solo(const std::string& name, const Playback& playback, std::size_t length) {
    // The buffer starts as zeros, so what lies beyond the end of the sound stays exact silence,
    // which audibleLength relies on.
    Samples samples(length);
    std::ignore = Voice(EmbeddedResources().read("sound/" + name + ".ogg"), playback).mixInto(samples);
    return samples;
}

float peak(std::span<const float> samples) {
    // The projection picks the loudest sample but returns it with its sign, hence the outer abs:
    // of -0.5 and 0.2 it returns -0.5, and the peak is 0.5. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Searches from the back, so silence within the sound counts and only the silence after it does
// not. All zeros give 0.
std::size_t audibleLength(const Samples& samples) {
    return samples.rend() -
           std::find_if(samples.rbegin(), samples.rend(), [](float sample) { return sample != 0; });
}

/// The game's sound manager on the real mixer, whose device is a file.
class MixerTest : public testing::Test {
protected:
    MixerTest() { sound.init(); }

    /// A stretch of what is played once the orders so far have taken effect. Time is counted in the
    /// recording, so a slow machine hears the same.
    Samples listen(std::size_t length = SECOND / 4) {
        // The eighth of a second skipped gives the orders time to reach the recording. Clearing
        // the lowest bit makes the index even, 1001 becoming 1000, so the stretch does not begin
        // in the middle of a pair of samples.
        const std::size_t start = (std::filesystem::file_size(recording) / sizeof(float) + SECOND / 8) & ~1ul;
        const std::size_t end = (start + length) * sizeof(float);
        EXPECT_TRUE(eventually([&] { return std::filesystem::file_size(recording) >= end; }));
        Samples samples(length);
        std::memcpy(samples.data(), &readFile(recording).value().at(start * sizeof(float)),
                    length * sizeof(float));
        return samples;
    }

    TempFolder folder;
    std::string recording = folder / "sound.raw";
    // SDL takes its driver and output file from the environment when audio starts, so both
    // variables must be declared before the mixer.
    Variable driver{"SDL_AUDIODRIVER", "disk"};
    Variable file{"SDL_DISKAUDIOFILE", recording};
    FakePlatform fake;
    Mixer mixer{fake.resources};
    Platform services{fake.app,     fake.resources, fake.storage, fake.storage,    fake.http,
                      mixer,        fake.codec,     fake.font,    fake.identity,   fake.browser,
                      fake.gallery, fake.dialogs,   fake.ads,     fake.offerwalls, fake.push};
    Random random{1};
    Engine engine{services, random, random};
    SoundMgr sound;
};

TEST_F(MixerTest, MusicThatIsSwitchedOnIsHeardFromWhereItHasGotTo) {
    sound.onOffMusic();
    sound.playMusic(BGM1);
    EXPECT_EQ(peak(listen(SECOND)), 0);

    // The music was started while switched off and ran on unheard for at least the second listened
    // to, so the place found in the tune must lie beyond that.
    sound.onOffMusic();
    const Samples heard = listen(200);
    const Samples tune = solo("music1", {}, 60 * SECOND);
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-4; };
    const auto place = std::ranges::search(tune, heard, same);
    ASSERT_FALSE(place.empty());
    EXPECT_GT(place.begin() - tune.begin(), SECOND);
}

TEST_F(MixerTest, ThePauseSilencesMusicAndNewEffectsUntilItIsOver) {
    sound.playMusic(BGM0);
    EXPECT_GT(peak(listen()), 0.01);
    sound.pauseSound();
    sound.playCSound(C_WARN, 99);
    EXPECT_EQ(peak(listen()), 0);
    sound.continueSound();
    EXPECT_GT(peak(listen()), 0.01);
}

TEST_F(MixerTest, StopAllEndsEverythingButNotWhatStartsRightAfterIt) {
    sound.playMusic(BGM1);
    sound.playMusic(BGM1);
    sound.playMSound(INTRO_BGM, 99);
    // With the music switched off, what is still heard is the intro.
    sound.onOffMusic();
    EXPECT_GT(peak(listen()), 0.01);
    sound.stopAll();
    // Were a muted tune to survive stopAll, switching the music back on would make it audible.
    sound.onOffMusic();
    EXPECT_EQ(peak(listen()), 0);

    sound.stopAll();
    sound.playMusic(BGM0);
    EXPECT_GT(peak(listen()), 0.01);
}

TEST(VoiceTest, LoopsFollowEachOtherWithNoGapAndAStartPositionSkips) {
    const Samples once = solo("music2", {}, 30 * SECOND);
    const Samples twice = solo("music2", {.loops = 2}, 30 * SECOND);
    const std::size_t length = audibleLength(once);
    ASSERT_EQ(audibleLength(twice), 2 * length);
    // The second pass begins exactly where the first ends, sample for sample. Below, a start at
    // 1000 ms leaves out one SECOND of samples.
    EXPECT_TRUE(std::equal(once.begin(), once.begin() + length, twice.begin() + length));
    EXPECT_EQ(audibleLength(solo("music2", {.startMs = 1000}, 30 * SECOND)), length - SECOND);
}

} // namespace
} // namespace pimsy
