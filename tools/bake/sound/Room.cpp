#include "bake/sound/Room.h"

namespace pimsy::sound {

namespace {

/// Seconds until the echoes are 60 dB down.
constexpr double DECAY = 1.2;
constexpr float DAMPING = 0.35F;
/// In frames. They are primes, so that the echoes never line up; each side has its own.
constexpr std::size_t ECHOES[2][6] = {{1201, 1361, 1499, 1667, 1811, 1973},
                                      {1249, 1327, 1543, 1627, 1861, 1931}};
constexpr std::size_t DIFFUSERS[2][3] = {{587, 293, 127}, {613, 271, 139}};

Samples echo(const Samples& input, std::size_t delay) {
    const auto feedback =
        static_cast<float>(fromDecibels(-60 * static_cast<double>(delay) / SAMPLE_RATE / DECAY));
    Samples output(input.size());
    float damped = 0;
    for (std::size_t i = delay; i < input.size(); ++i) {
        damped = output[i - delay] * (1 - DAMPING) + damped * DAMPING;
        output[i] = input[i - delay] + damped * feedback;
    }
    return output;
}

/// An all-pass filter: it smears each echo into many without colouring them.
Samples diffuse(const Samples& input, std::size_t delay) {
    Samples output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i)
        output[i] = -0.6F * input[i] + (i < delay ? 0 : input[i - delay] + 0.6F * output[i - delay]);
    return output;
}

} // namespace

void addRoom(Stereo& sound, double amount) {
    Samples middle(sound[0].size() + toFrames(DECAY));
    for (const Samples& side : sound)
        mixInto(middle, side, 0.5);
    for (std::size_t side = 0; side < sound.size(); ++side) {
        Samples wet;
        for (const std::size_t delay : ECHOES[side])
            mixInto(wet, echo(middle, delay), 0.25);
        for (const std::size_t delay : DIFFUSERS[side])
            wet = diffuse(wet, delay);
        mixInto(sound[side], wet, amount);
    }
}

} // namespace pimsy::sound
