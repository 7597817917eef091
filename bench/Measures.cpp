/*
 * Reduces samples to a single number, and reads a process's memory and processor time from the
 * kernel. A reading that cannot be had throws, so it never passes for a zero.
 */
#include "Measures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

namespace pimsy {
namespace {

double megabytesInStatus(pid_t process, std::string_view key) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // The kernel's figure is in units of 1024 bytes, so 1000 kB comes out as 1.024. Parsing stops
    // at the unit after the number.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) * 1024 / 1e6;
    throw std::runtime_error("cannot read the game's use of memory");
}

} // namespace

double mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double percentile(Samples samples, double percent) {
    std::ranges::sort(samples);
    // The nearest rank, counted from 1: for the median of 5 samples, 2.5 rounds up to 3, which is
    // index 2. With no samples the index wraps round and `at` throws.
    const double rank = std::ceil(percent / 100 * static_cast<double>(samples.size()));
    return samples.at(static_cast<std::size_t>(rank) - 1);
}

double residentMegabytes(pid_t process) {
    return megabytesInStatus(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
    return megabytesInStatus(process, "VmHWM:");
}

double cpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read the game's use of the processor");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

} // namespace pimsy
