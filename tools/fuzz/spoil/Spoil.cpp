/*
 * Replaces one value in a text with an awkward one and leaves the characters round it alone. The
 * places that may change are first gathered as spans, either values after a key or runs of digits;
 * then one span and one replacement are drawn. Each draw comes from the caller's Random, so the
 * same text and random state give the same result.
 */
#include "fuzz/spoil/Spoil.h"

#include <array>
#include <vector>

namespace pimsy {
namespace {

constexpr std::array NUMBERS{"0",           "-1",         "1",          "2",    "3",     "9",     "10",
                             "11",          "31",         "99",         "100",  "200",   "300",   "0.5",
                             "-2147483648", "2147483647", "4294967296", "1e99", "-1e99", "1e-99", "1e18"};
constexpr std::array OTHERS{"null",
                            "true",
                            "[]",
                            "{}",
                            "[[0],{}]",
                            R"("")",
                            R"("nan")",
                            R"("Y")",
                            R"("TRUE")",
                            R"("\u0000\n\r")",
                            R"("../../")",
                            R"("%s{}|")",
                            R"("\u00ff가")",
                            R"("@,@,,@")",
                            R"("\ud83d\ude00")"};

struct Span {
    std::size_t start;
    std::size_t length;
};

std::vector<Span> numbersIn(const std::string& text) {
    std::vector<Span> spans;
    for (std::size_t at = 0; (at = text.find_first_of("-0123456789", at)) < text.size();) {
        // A run goes on over minus signs and points, so 3-4.5 is one span. At the end of the text
        // npos becomes its size.
        const std::size_t end = std::min(text.find_first_not_of("-.0123456789", at), text.size());
        spans.push_back({at, end - at});
        at = end;
    }
    return spans;
}

/// The numbers and quoted texts that follow a key.
std::vector<Span> valuesIn(const std::string& text) {
    std::vector<Span> spans;
    for (std::size_t at = 0; (at = text.find("\":", at)) < text.size();) {
        at = text.find_first_not_of(' ', at + 2);
        // An object or array gives no span itself, but the search goes on inside it and finds the
        // keys there.
        if (at >= text.size() || text[at] == '{' || text[at] == '[')
            continue;
        const std::size_t end = text[at] == '"' ? text.find('"', at + 1) : text.find_first_of(",}", at);
        // The span of a quoted text takes in both quotes: in "a":"bc" it starts at 4 and has
        // length 4. A value with no end is left out.
        if (end < text.size())
            spans.push_back({at, end - at + (text[at] == '"')});
    }
    return spans;
}

const auto& anyOf(const auto& choices, Random& random) {
    return choices[random.below(static_cast<int>(choices.size()))];
}

} // namespace

std::string spoil(std::string text, Random& random) {
    std::vector<Span> spans = valuesIn(text);
    // Only keyed values may change their type, in 0.7 * 0.5 = 35% of the calls that find any. A
    // text without keys gets a number for a number.
    const bool anyType = !spans.empty() && random.chance(0.7);
    if (!anyType)
        spans = numbersIn(text);
    if (spans.empty())
        return text;
    const auto [start, length] = anyOf(spans, random);
    const char* const value = anyType && random.chance(0.5) ? anyOf(OTHERS, random) : anyOf(NUMBERS, random);
    return text.replace(start, length, value);
}

} // namespace pimsy
