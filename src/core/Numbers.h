#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pimsy {

/// The finite decimal number that the whole text holds, blanks around it aside.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

/// Cuts toward zero and stops at the ends of `int`; not-a-number gives 0.
[[nodiscard]] int toInt(double value);

/// The text's number as by `toInt`, or 0 when it holds none.
[[nodiscard]] int readInt(std::string_view text);

/// A sum that stops at the ends of `int`.
[[nodiscard]] int addClamped(int a, int b);

/// The shortest decimal text that reads back as the value, never with an exponent: "5", "30.5".
[[nodiscard]] std::string plainDecimal(double value);

} // namespace pimsy
