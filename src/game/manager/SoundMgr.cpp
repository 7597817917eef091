/*
 * Builds a sound's name from its list and its number, such as "sound5", and hands it to the
 * platform's audio. Effects are dropped before they start unless their switch is on, while music
 * starts either way and gets its switch as its volume. The channel of each started track is kept,
 * so a later change of the switches reaches music that is already running.
 */
#include "game/manager/SoundMgr.h"

#include "engine/Engine.h"

#include <fmt/core.h>

namespace pimsy {

void SoundMgr::init() {
    _switches = {};
    _beforePause.reset();
    _music = {};
}

void SoundMgr::playEffect(std::string_view list, int id, const Playback& playback) const {
    if (svol() == 1)
        platform().audio.play(fmt::format("{}{}", list, id), playback);
}

void SoundMgr::playCSound(CommonSound id, int loops, double start) const {
    playEffect("csound", id, {loops, start});
}

void SoundMgr::playSound(Effect id, int loops, double start) const {
    playEffect("sound", static_cast<int>(id), {loops, start});
}

void SoundMgr::playMSound(TitleTune id, int loops) const {
    playEffect("msound", id, {loops});
}

void SoundMgr::playMusic(MusicTrack id, int loops) {
    _music.at(id) = platform().audio.play(fmt::format("music{}", static_cast<int>(id)),
                                          {.loops = loops, .volume = mvol()});
}

void SoundMgr::stopAll() const {
    platform().audio.stopAll();
}

void SoundMgr::setMvol(double volume) {
    apply({volume, svol()});
}

double SoundMgr::onOffSound() {
    setSvol(svol() == 1 ? 0 : 1);
    return svol();
}

double SoundMgr::onOffMusic() {
    setMvol(mvol() == 1 ? 0 : 1);
    return mvol();
}

void SoundMgr::pauseSound() {
    // A second pause would save the zeros of the first one over the player's switches, and
    // `continueSound` would then bring back silence.
    if (_beforePause)
        return;
    _beforePause = _switches;
    apply({0, 0});
}

void SoundMgr::continueSound() {
    if (!_beforePause)
        return;
    apply(*_beforePause);
    _beforePause.reset();
}

void SoundMgr::apply(Switches switches) {
    // The switches are written first because the loop reads the new volume back through `mvol`.
    _switches = switches;
    for (const Channel channel : _music)
        if (channel != Channel::None)
            platform().audio.setVolume(channel, mvol());
}

void switchMusic(MusicTrack id) {
    SoundMgr& sound = SoundMgr::getInstance();
    sound.stopAll();
    sound.playMusic(id);
}

} // namespace pimsy
