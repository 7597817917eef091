/*
 * Splits, joins and trims text, converts between UTF-8 and code points, and percent-encodes bytes.
 * Decoding and encoding share the table of lowest code points: one refuses overlong sequences with
 * it, the other finds the shortest length.
 */
#include "core/Text.h"

#include <fmt/core.h>

#include <array>
#include <bit>

namespace pimsy {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The lowest code point that needs a sequence of each length.
constexpr std::array<char32_t, 5> FIRST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

struct Decoded {
    char32_t code = REPLACEMENT;
    std::size_t length = 1;
};

// The leading one bits of the first byte give the length: 0xEA is 11101010, so 3. A failure
// returns the default, U+FFFD with length 1, so decoding resumes at the very next byte. The text
// must not be empty.
Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return {lead, 1};
    // A single leading one marks a continuation byte, which cannot start a sequence.
    if (length == 1 || length > 4 || length > text.size())
        return {};
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The bytes C0 80 give code 0 with length 2; that is below 0x80, so they are refused as
    // overlong.
    if (code < FIRST_OF_LENGTH[length] || code > 0x10FFFF || surrogate)
        return {};
    return {code, length};
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // What follows the last separator is added after the loop, so "a,b," gives "a", "b" and "".
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Comparing addresses finds the first piece even when a later one has the same text.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return "";
    // The result is a view into the caller's text and lives no longer than that text.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        codes += first.code;
        text.remove_prefix(first.length);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int length = 4;
        // The table holds 0 for length 1, so the search stops there at the latest.
        while (code < FIRST_OF_LENGTH[length])
            --length;
        // The cast to `char` keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves
        // 0xE0. U+AC00 thus becomes EA B0 80.
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        bytes += static_cast<char>(lead | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return bytes;
}

// Works byte by byte, so one Hangul syllable becomes three escapes: "가" gives "%EA%B0%80".
std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace pimsy
