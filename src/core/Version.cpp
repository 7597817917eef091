/*
 * Returns the text of `PIMSY_VERSION`, a macro that the build must define.
 */
#include "core/Version.h"

namespace pimsy {

std::string_view appVersion() {
    return PIMSY_VERSION;
}

} // namespace pimsy
