#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pimsy::bake {

/// Calls `work(index)` for every index below `count`, on all cores. A failure is rethrown once all have
/// stopped.
template <typename Work>
void inParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, cores))
        workers.push_back(std::async(std::launch::async, drain));
    for (auto& worker : workers)
        worker.get();
}

} // namespace pimsy::bake
