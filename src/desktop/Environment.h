#pragma once

#include <cstdlib>
#include <string>

namespace pimsy {

/// Empty when the variable is not set.
[[nodiscard]] inline std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace pimsy
