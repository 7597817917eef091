#pragma once

#include <string_view>

namespace pimsy {

/// Writes one line to standard error. Never give it a phone number, a contact or a device id.
void logLine(std::string_view text);

} // namespace pimsy
