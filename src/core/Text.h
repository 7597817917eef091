#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

/// The pieces between the separators, empty ones included; an empty text is one empty piece.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
[[nodiscard]] std::string join(std::span<const std::string> pieces, std::string_view separator);
[[nodiscard]] std::string_view trim(std::string_view text);

/// Each byte that is not part of a well-formed sequence reads as U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view text);

/// Writes every byte but letters, digits and "-._~" as "%XX".
[[nodiscard]] std::string percentEncode(std::string_view text);

} // namespace pimsy
