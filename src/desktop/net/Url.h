#pragma once

#include <optional>
#include <string>

namespace pimsy {

/// The host of a well-formed http or https address; none for any other text.
[[nodiscard]] std::optional<std::string> webHost(const std::string& url);

} // namespace pimsy
