/*
 * Sorts nicknames by their characters: hangul, alone or among ASCII letters and digits, gives one
 * result, pure ASCII another, and empty, punctuated or broken text is refused.
 */
#include "core/Nickname.h"

#include <gtest/gtest.h>

namespace pimsy {

TEST(NicknameTest, OnlyHangulLettersAndDigitsPass) {
    for (const char* text : {"가", "힣9", "aㄱ", "ㆎ"})
        EXPECT_EQ(checkNickname(text), NICKNAME_HANGUL) << text;
    EXPECT_EQ(checkNickname("azAZ09"), NICKNAME_ASCII);
    for (const char* text : {"", "핌지!", "a b", "é", "\xea\xb0", "🐰"})
        EXPECT_EQ(checkNickname(text), NICKNAME_REFUSED) << text;
}

} // namespace pimsy
