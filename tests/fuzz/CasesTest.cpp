/*
 * Replays each stored input file through its fuzz target and expects no exception; the test runs
 * once for each of three targets, whose name is also the folder's.
 */
#include "fuzz/Target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace pimsy {
namespace {

namespace fs = std::filesystem;

/// The fuzzer's seeds and all that it has found.
class Cases : public testing::TestWithParam<const char*> {};

TEST_P(Cases, DoNoHarm) {
    // The set gives a fixed order, which a directory listing does not.
    const std::set<fs::path> files{fs::directory_iterator(fs::path(PIMSY_FUZZ_CASES) / GetParam()), {}};
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_NO_THROW(fuzz::makeTarget(GetParam())->feed(input)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Cases, testing::Values("saves", "answers", "requests"),
                         [](const auto& target) { return target.param; });

} // namespace
} // namespace pimsy
