#include "core/Random.h"

#include <random>

namespace pimsy {

double Random::next() {
    // SplitMix64, of which a double takes the top 53 bits.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebU;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

} // namespace pimsy
