/*
 * Pins down the edge cases of reading and writing numbers, splitting text and handling UTF-8,
 * where odd input yields a defined value instead of an error.
 */
#include "core/Text.h"
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <climits>

namespace pimsy {
namespace {

TEST(Numbers, AnyTextReadsAsAnIntInRange) {
    // A number that fits a double but not an int is clamped, as 1e99 is; 1e999 fits neither and
    // reads as 0, like text that is not wholly a number.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},   {" +7 ", 7}, {"2.9", 2}, {"-2.9", -2}, {"1e99", INT_MAX}, {"-1e99", INT_MIN},
        {"1e999", 0}, {"", 0},     {"3x", 0},  {"nan", 0},   {"inf", 0},        {"1.2.3", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readInt(text), expected) << text;
    EXPECT_EQ(addClamped(INT_MAX, 1), INT_MAX);
}

TEST(Numbers, PlainDecimalHasNoExponentAndNoIdleZeros) {
    EXPECT_EQ(plainDecimal(5), "5");
    EXPECT_EQ(plainDecimal(30.5), "30.5");
    EXPECT_EQ(plainDecimal(1e-7), "0.0000001");
}

TEST(Text, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
    EXPECT_EQ(split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(join(split(",a,,", ','), ","), ",a,,");
}

TEST(Text, Utf8RoundTripsAndBrokenBytesAreReplaced) {
    EXPECT_EQ(decodeUtf8("aé곰🐰"), U"aé곰🐰");
    EXPECT_EQ(encodeUtf8(U"aé곰🐰"), "aé곰🐰");
    // Each byte gets its own replacement character: a stray continuation, a cut sequence, an
    // overlong slash, a surrogate and a byte that UTF-8 never uses.
    for (const std::string_view broken : {"\x80", "\xEA\xB3", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_EQ(decodeUtf8(broken), std::u32string(broken.size(), 0xFFFD));
    EXPECT_EQ(percentEncode("a b/곰~"), "a%20b%2F%EA%B3%B0~");
}

} // namespace
} // namespace pimsy
