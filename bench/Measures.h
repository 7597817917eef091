#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace pimsy {

/// Real time since it was made.
class Stopwatch {
public:
    [[nodiscard]] double seconds() const {
        return std::chrono::duration<double>(Time::now() - _start).count();
    }
    [[nodiscard]] double milliseconds() const { return 1000 * seconds(); }

private:
    using Time = std::chrono::steady_clock;

    Time::time_point _start = Time::now();
};

using Samples = std::vector<double>;

[[nodiscard]] double mean(const Samples& samples);
[[nodiscard]] double percentile(Samples samples, double percent);

// A process's memory as the kernel counts it, shared libraries and all, in millions of bytes.
[[nodiscard]] double residentMegabytes(pid_t process);
[[nodiscard]] double peakMegabytes(pid_t process);

/// The processor time that all its threads have used.
[[nodiscard]] double cpuSeconds(pid_t process);

} // namespace pimsy
