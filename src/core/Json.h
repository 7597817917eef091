#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace pimsy {

// Reading JSON that comes from outside. Nothing here throws, whatever the text or the types.

using Json = nlohmann::json;

/// Null when the text is not JSON, or is nested too deeply to be copied safely.
[[nodiscard]] Json parseJson(std::string_view text);

/// Bytes that are not UTF-8 are written as U+FFFD.
[[nodiscard]] std::string writeJson(const Json& value);

/// Null when there is no such key, or no object.
[[nodiscard]] const Json& member(const Json& object, std::string_view key);

/// A member that is a number, or a text that holds one.
[[nodiscard]] std::optional<double> numberAt(const Json& object, std::string_view key);

/// That number as by `toInt`, or 0 when there is none.
[[nodiscard]] int intAt(const Json& object, std::string_view key);

/// A member that is a text, or a number as its decimal text.
[[nodiscard]] std::optional<std::string> textAt(const Json& object, std::string_view key);

} // namespace pimsy
