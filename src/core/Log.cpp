#include "core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace pimsy {

void logLine(std::string_view text) {
    std::string line(text);
    // Parts of a line may come from a peer, which must not start lines of its own or steer the terminal.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "pimsyland: %s\n", line.c_str());
}

} // namespace pimsy
