#pragma once

#include <cstdint>

namespace pimsy {

/// A seedable source of chance that gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    virtual ~Random() = default;

    /// A number in [0, 1). Every other draw is made from exactly one of these.
    virtual double next();

    /// A whole number in [0, count).
    int below(int count) { return static_cast<int>(next() * count); }
    bool chance(double probability) { return next() < probability; }

private:
    std::uint64_t _state;
};

/// A seed from the system's entropy.
[[nodiscard]] std::uint64_t freshSeed();

} // namespace pimsy
