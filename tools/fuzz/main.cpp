// What libFuzzer calls. The environment variable PIMSY_FUZZ_TARGET names the target.

#include "fuzz/Target.h"
#include "fuzz/spoil/Spoil.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace pimsy;

/// Then the target is made anew, so that what it keeps stays small and a finding seldom depends on the past.
constexpr int INPUTS_A_TARGET = 500;

/// Thread-local only so that it is destroyed before the statics that the game needs.
thread_local std::unique_ptr<fuzz::Target> target;

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    if (random.chance(0.3))
        return LLVMFuzzerMutate(data, size, maxSize);
    return spoil({data, size}, random).copy(data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static int inputs = 0;
    if (inputs++ % INPUTS_A_TARGET == 0) {
        const char* const name = std::getenv("PIMSY_FUZZ_TARGET");
        target.reset();
        target = fuzz::makeTarget(name ? name : "");
    }
    target->feed({data, size});
    return 0;
}
