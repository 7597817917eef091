/*
 * Takes style text apart and rewrites the calls in it. `substituteVariables` and `changeUrls` both
 * rest on `replaceCalls`, which finds a call by its opening text, matches its brackets and hands
 * the trimmed arguments to a callback. Malformed text ends in `std::invalid_argument`.
 */
#include "bake/pictures/Style.h"

#include "core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pimsy::bake {

namespace {

constexpr auto NONE = std::string_view::npos;

// `inside` is the index just after an opening bracket, hence the depth of 1. In "var(--a,
// var(--b))" with `inside` 4, the inner pair raises the depth to 2 and back, and the result is 17,
// the last bracket.
std::size_t closingBracket(std::string_view text, std::size_t inside) {
    int depth = 1;
    for (std::size_t i = inside; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i;
    }
    throw std::invalid_argument(fmt::format("a bracket is left open in \"{}\"", text));
}

/// Replaces each call that starts with `opening` by what `replace` makes of its arguments.
template <typename Replace>
std::string replaceCalls(std::string_view text, std::string_view opening, const Replace& replace) {
    std::string result;
    // Finished text leaves `text` and replacements are not searched again, so the "url(" that
    // `changeUrls` puts back cannot make this loop endless.
    for (std::size_t start = text.find(opening); start != NONE; start = text.find(opening)) {
        const std::size_t inside = start + opening.size();
        const std::size_t end = closingBracket(text, inside);
        result += text.substr(0, start);
        result += replace(trim(text.substr(inside, end - inside)));
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

} // namespace

std::vector<Declaration> parseStyle(std::string_view style) {
    std::vector<Declaration> declarations;
    // An empty piece, as after a final semicolon, is passed over. Only the first colon divides, so
    // a value may hold more of them.
    for (const std::string_view piece : split(style, ';')) {
        if (const std::size_t colon = piece.find(':'); colon != NONE)
            declarations.push_back(
                {std::string(trim(piece.substr(0, colon))), std::string(trim(piece.substr(colon + 1)))});
        else if (!trim(piece).empty())
            throw std::invalid_argument(fmt::format("the style \"{}\" has no colon", piece));
    }
    return declarations;
}

bool isInherited(std::string_view property) {
    // These are prefixes: "fill" also covers "fill-rule", and "stroke" covers "stroke-width".
    static constexpr auto FAMILIES = std::to_array<std::string_view>(
        {"fill", "stroke", "font", "text-", "marker", "color", "clip-rule", "paint-order", "letter-spacing",
         "word-spacing", "shape-rendering", "visibility", "direction", "writing-mode", "xml:space"});
    return std::ranges::any_of(FAMILIES, [&](auto family) { return property.starts_with(family); });
}

std::string substituteVariables(std::string_view value, const Variables& variables) {
    return replaceCalls(value, "var(", [&](std::string_view arguments) {
        // Only the first comma counts, so in "var(--x, a, b)" the fallback is "a, b". Without a
        // comma, `substr` takes the whole text as the name.
        const std::size_t comma = arguments.find(',');
        const std::string_view name = trim(arguments.substr(0, comma));
        if (const auto found = variables.find(name); found != variables.end())
            return found->second;
        if (comma == NONE)
            throw std::invalid_argument(fmt::format("{} is not set and has no fallback", name));
        // A fallback may itself hold var() calls, so it goes through the same substitution.
        return substituteVariables(trim(arguments.substr(comma + 1)), variables);
    });
}

std::string changeUrls(std::string_view value, const std::function<std::string(std::string_view)>& change) {
    return replaceCalls(value, "url(", [&](std::string_view target) {
        if (target.size() >= 2 && (target.front() == '"' || target.front() == '\''))
            target = target.substr(1, target.size() - 2);
        return fmt::format("url({})", change(target));
    });
}

} // namespace pimsy::bake
