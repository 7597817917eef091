/*
 * Holds the table of targets that ties the benchmarks to the final report. A benchmark stores its
 * result under a figure's counter name, and the reporter later looks up the same name to set the
 * result beside the target.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <array>

namespace pimsy {

/// Something that is measured, and the most that it should be. A benchmark reports it as a counter.
struct Figure {
    // The key that joins a result to its figure, so it must be unique among them.
    const char* counter;
    const char* description;
    // An upper limit that still passes when reached: a whole frame of 3 ms against a bare one of 2
    // ms gives 1.5, which meets FRAME_RATIO.
    double target;
    const char* unit;

    void report(benchmark::State& state, double value) const { state.counters[counter] = value; }
};

inline constexpr Figure TICK{"tick", "play tick, mean", 0.1, "ms"};
inline constexpr Figure FRAME_WORK{"work", "the game's own work for a frame, 99th percentile", 1, "ms"};
inline constexpr Figure FRAME_RATIO{"ratio", "whole frame against one bare draw call", 1.5, "times"};
inline constexpr Figure LAUNCH{"launch", "launch to a title that takes taps", 3, "s"};
inline constexpr Figure PEAK_MEMORY{"peak", "peak memory", 450, "MB"};
inline constexpr Figure MEMORY_GROWTH{"growth", "memory growth from day 10 to day 100", 5, "MB"};
inline constexpr Figure UNFOCUSED_CPU{"unfocused", "CPU while unfocused", 2, "% of a core"};
inline constexpr Figure STILL_CPU{"still", "CPU on the title, which stands still", 3, "% of a core"};
inline constexpr Figure SAVE{"save", "a save to the local server, 99th percentile", 30, "ms"};

// The report walks this list in order, so a figure left out is never printed.
inline constexpr std::array FIGURES{TICK,          FRAME_WORK, FRAME_RATIO,   LAUNCH, PEAK_MEMORY,
                                    MEMORY_GROWTH, STILL_CPU,  UNFOCUSED_CPU, SAVE};

} // namespace pimsy
