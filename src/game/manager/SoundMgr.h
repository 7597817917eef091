#pragma once

#include "core/SingleInstance.h"
#include "platform/Audio.h"

#include <array>
#include <optional>

namespace pimsy {

/// Sounds of the interface and of the keeper.
enum CommonSound {
    C_POP_OPEN,
    C_CLICK,
    C_WARN,
    C_START,
    C_OVER0,
    C_OVER1,
    C_PIMSY_LAUGH,
    C_PIMSY_CRY,
    C_RANK,
    C_LEVELUP0,
    C_LEVELUP1,
    C_CLEAR0,
    C_CLEAR1,
};

enum TitleTune { INTRO_BGM };

enum MusicTrack { BGM0 /* shop, visit */, BGM1 /* day */, BGM_ALARM, BGM_CHASE, MUSIC_TRACKS };

enum class Effect {
    Visit = 0,
    TimeUp = 2,
    Payment = 3,
    Annoyed = 4,
    Bubble = 5,
    Faint = 10,
    Birth = 11,
    Cure = 12,
    Trash = 13,
    Work = 14,
    Queued = 15,
    Reveal = 16,
    ShopStart = 17,
    Purchase = 18,
    Refusal = 19,
    MenuOpen = 20,
    MenuClose = 21,
    LevelBonus = 22,
    Eat = 23,
    Shutter = 24,
    HandOver = 27,
    Delivery = 28,
    Draw = 31,
    Cleaning = 32,
    Escape = 35,
    Teasing = 36,
    FirstVoice = 37, ///< 25 pairs of a good and a bad voice follow.
};

/// Plays every sound of the game, under the two switches: 1 is on and 0 off.
class SoundMgr : public SingleInstance<SoundMgr> {
public:
    void init();

    void playCSound(CommonSound id, int loops = 1, double start = 0) const;
    void playSound(Effect id, int loops = 1, double start = 0) const;

    /// The title tune follows the effects switch.
    void playMSound(TitleTune id, int loops = 1) const;

    /// With music off the track runs silently, so that the switch can bring it in where it has got to.
    void playMusic(MusicTrack id, int loops = 99999);
    void stopAll() const;

    /// Both read 0 during a pause.
    [[nodiscard]] double svol() const { return _switches.effects; }
    [[nodiscard]] double mvol() const { return _switches.music; }
    void setSvol(double volume) { _switches.effects = volume; }
    void setMvol(double volume);
    double onOffSound();
    double onOffMusic();

    /// Silences the music and holds back new effects. Neither does anything twice in a row.
    void pauseSound();
    void continueSound();

private:
    struct Switches {
        double music = 1;
        double effects = 1;
    };

    void playEffect(std::string_view list, int id, const Playback& playback) const;
    void apply(Switches switches);

    Switches _switches;
    std::optional<Switches> _beforePause;
    std::array<Channel, MUSIC_TRACKS> _music{};
};

inline void playSound(Effect id) {
    SoundMgr::getInstance().playSound(id);
}

inline void playSound(CommonSound id) {
    SoundMgr::getInstance().playCSound(id);
}

/// Stops every sound and starts this track.
void switchMusic(MusicTrack id);

} // namespace pimsy
