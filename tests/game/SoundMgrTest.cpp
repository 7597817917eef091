/*
 * Checks which sounds start, and how loud, as the music and effect switches and pauses change.
 */
#include "game/manager/SoundMgr.h"
#include "support/GameTest.h"

namespace pimsy {
namespace {

using testing::ElementsAre;

struct Sound : GameTest {
    SoundMgr& sound = SoundMgr::getInstance();
};

TEST_F(Sound, MusicRunsSilentlyWhileSwitchedOffAndTheTitleTuneFollowsTheEffects) {
    sound.onOffMusic();
    sound.playMusic(BGM1);
    sound.playMSound(INTRO_BGM);
    sound.onOffSound();
    sound.playMSound(INTRO_BGM);
    playSound(C_CLICK);
    sound.onOffMusic();

    EXPECT_THAT(sounds(), ElementsAre("music1", "msound0"));
    // The music starts at 0 because its switch is off; the last onOffMusic raises it to 1 without
    // a restart.
    EXPECT_THAT(fake.calls.values("sound", "volume"), ElementsAre("0", "1"));
    EXPECT_THAT(fake.calls.values("volume", "volume"), ElementsAre("1"));
}

TEST_F(Sound, UnpairedPausesAndContinuesLeaveTheSwitchesAlone) {
    sound.pauseSound();
    sound.pauseSound();
    playSound(Effect::Queued);
    // One continue undoes both pauses, since they are not counted.
    sound.continueSound();
    playSound(Effect::Payment);
    EXPECT_THAT(sounds(), ElementsAre("sound3"));

    sound.onOffMusic();
    sound.continueSound();
    EXPECT_EQ(sound.mvol(), 0);
}

} // namespace
} // namespace pimsy
