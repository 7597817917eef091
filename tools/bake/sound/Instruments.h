/*
 * Fixed tables that give the instrument and drum names of a score their numbers, along with the
 * limit on slides. `readKey` takes a word ending in 0 to 8 for a note, so a drum name with such an
 * ending would never be found.
 */
#pragma once

#include "bake/sound/Score.h"

#include <utility>

namespace pimsy::sound {

/// In semitones, up or down.
inline constexpr int WIDEST_SLIDE = 24;

// "drums" is the one entry whose first number is not 0. A slide of exactly `WIDEST_SLIDE` is still
// accepted.
inline constexpr std::pair<std::string_view, Instrument> INSTRUMENTS[] = {
    {"celesta", {0, 8}},       {"glockenspiel", {0, 9}}, {"musicbox", {0, 10}},  {"vibraphone", {0, 11}},
    {"marimba", {0, 12}},      {"xylophone", {0, 13}},   {"bells", {0, 14}},     {"accordion", {0, 21}},
    {"guitar", {0, 24}},       {"bass", {0, 32}},        {"pizzicato", {0, 45}}, {"harp", {0, 46}},
    {"strings", {0, 48}},      {"trumpet", {0, 56}},     {"trombone", {0, 57}},  {"tuba", {0, 58}},
    {"mutedtrumpet", {0, 59}}, {"horn", {0, 60}},        {"bassoon", {0, 70}},   {"clarinet", {0, 71}},
    {"flute", {0, 73}},        {"ocarina", {0, 79}},     {"kalimba", {0, 108}},  {"steeldrum", {0, 114}},
    {"drums", {128, 0}},
};

/// The keys of the instrument "drums".
inline constexpr std::pair<std::string_view, int> DRUMS[] = {
    {"kick", 36},   {"stick", 37},      {"snare", 38},   {"clap", 39},     {"hat", 42},
    {"crash", 49},  {"tambourine", 54}, {"splash", 55},  {"hibongo", 60},  {"lobongo", 61},
    {"shaker", 70}, {"hiblock", 76},    {"loblock", 77}, {"triangle", 81},
};

} // namespace pimsy::sound
