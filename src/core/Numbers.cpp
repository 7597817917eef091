/*
 * Converts between text and numbers regardless of the system's locale, and brings doubles into the
 * range of `int` before casting them.
 */
#include "core/Numbers.h"

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace pimsy {

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no leading plus, so it is cut off here. "+-5" keeps its plus and is
    // refused, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" stops early and is refused. `from_chars` also reads "inf" and "nan", hence the last
    // test.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of `int` is undefined, so 3e9 is first clamped to
    // 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int readInt(std::string_view text) {
    return toInt(parseNumber(text).value_or(0));
}

int addClamped(int a, int b) {
    return toInt(static_cast<double>(a) + b);
}

std::string plainDecimal(double value) {
    std::array<char, 400> digits{}; // The longest double takes 327.
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    return {digits.begin(), written.ptr};
}

} // namespace pimsy
