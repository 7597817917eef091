/*
 * Renders a line of notes through FluidSynth into mono samples. The constructor loads the
 * soundfont once; play then selects the instrument, sends note events between rendered blocks and
 * lets the tail ring out. Time is counted in frames already rendered, so events and sound cannot
 * drift apart. Successive calls share one synth, which is why play silences it before it returns.
 */
#include "bake/sound/Sampler.h"

#include "bake/sound/Instruments.h"

#include <fmt/format.h>

#include <algorithm>

namespace pimsy::sound {

namespace {

/// FluidSynth takes events only between blocks of this many frames.
constexpr std::size_t BLOCK = 64;
constexpr int CHANNELS = 16;
constexpr int BEND_CENTRE = 8192;
constexpr double LONGEST_RING = 2.5;

/// A held note. Each has a channel to itself, so that it can slide or end without touching the others.
struct Held {
    const Note* note;
    int channel;
};

// A slide of WIDEST_SLIDE ends at 8192 + 8191 = 16383, the top of MIDI's 14-bit range, and passes
// 12287 halfway. This holds because select gives the channels a bend range of WIDEST_SLIDE
// semitones.
int bendAt(const Note& note, double seconds) {
    const double progress = std::clamp((seconds - note.start) / note.length, 0.0, 1.0);
    return BEND_CENTRE + static_cast<int>(progress * note.slide / WIDEST_SLIDE * (BEND_CENTRE - 1));
}

} // namespace

Sampler::Sampler(const std::filesystem::path& soundfont) {
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(_settings.get(), unwanted, 0);
    _synth.reset(new_fluid_synth(_settings.get()));
    if (_synth)
        _font = fluid_synth_sfload(_synth.get(), soundfont.c_str(), /*reset_presets=*/0);
    // _font is still FLUID_FAILED if no synth could be made, so this one check covers both
    // failures.
    if (_font == FLUID_FAILED)
        throw std::runtime_error("cannot load the soundfont " + soundfont.string());
}

Samples Sampler::play(const Line& line) {
    select(line.instrument);
    Samples samples;
    std::vector<Held> held;
    for (std::size_t next = 0; next < line.notes.size() || !held.empty(); renderBlock(samples)) {
        const double now = static_cast<double>(samples.size()) / SAMPLE_RATE;
        // Ends go before starts: if a new note reuses a channel and key in the same block, the old
        // note's end must not cut it off.
        std::erase_if(held, [&](const Held& one) {
            const bool over = now >= one.note->start + one.note->length;
            if (over)
                fluid_synth_noteoff(_synth.get(), one.channel, one.note->key);
            else if (one.note->slide != 0)
                fluid_synth_pitch_bend(_synth.get(), one.channel, bendAt(*one.note, now));
            return over;
        });
        // Relies on the notes being sorted by start. A start waits for the next block, so it comes
        // less than 64 frames, or 1.5 ms, late.
        for (; next < line.notes.size() && line.notes[next].start <= now; ++next) {
            const Held one{&line.notes[next], static_cast<int>(next % CHANNELS)};
            // An earlier slide may have left this channel bent.
            fluid_synth_pitch_bend(_synth.get(), one.channel, BEND_CENTRE);
            fluid_synth_noteon(_synth.get(), one.channel, one.note->key, one.note->velocity);
            held.push_back(one);
        }
    }
    const std::size_t released = samples.size();
    const std::size_t ring = toFrames(LONGEST_RING);
    // Stopping before the cap keeps the fade factor below above zero.
    while (fluid_synth_get_active_voice_count(_synth.get()) > 0 && samples.size() + BLOCK < released + ring)
        renderBlock(samples);
    // Bells would ring for much longer than anyone waits.
    for (std::size_t i = released; i < samples.size(); ++i)
        samples[i] *= 1 - static_cast<float>(i - released) / static_cast<float>(ring);

    // Voices cut off at the cap must not leak into the next line, so one more block is rendered
    // and thrown away.
    fluid_synth_all_sounds_off(_synth.get(), -1);
    Samples flushed;
    renderBlock(flushed);
    return samples;
}

void Sampler::select(const Instrument& instrument) {
    // Pinning keeps the preset's samples loaded after the channels move on to another instrument.
    if (fluid_synth_pin_preset(_synth.get(), _font, instrument.bank, instrument.program) != FLUID_OK)
        throw std::runtime_error(
            fmt::format("the soundfont has no program {} in bank {}", instrument.program, instrument.bank));
    for (int channel = 0; channel < CHANNELS; ++channel) {
        fluid_synth_program_select(_synth.get(), channel, _font, instrument.bank, instrument.program);
        fluid_synth_pitch_wheel_sens(_synth.get(), channel, WIDEST_SLIDE);
    }
}

void Sampler::renderBlock(Samples& samples) {
    std::array<float, BLOCK> left{};
    std::array<float, BLOCK> right{};
    fluid_synth_write_float(_synth.get(), BLOCK, left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < BLOCK; ++i)
        samples.push_back(left[i] + right[i]);
}

} // namespace pimsy::sound
