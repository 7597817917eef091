/*
 * Classifies a nickname by its decoded characters. Broken UTF-8 decodes to U+FFFD, which is not
 * allowed, so it is refused like any other foreign character.
 */
#include "core/Nickname.h"

#include "core/Text.h"

#include <algorithm>

namespace pimsy {
namespace {

bool isHangul(char32_t c) {
    return (c >= U'가' && c <= U'힣') || (c >= U'ㄱ' && c <= U'ㆎ');
}

bool isAllowed(char32_t c) {
    return isHangul(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

} // namespace

int checkNickname(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    // `all_of` is true for an empty range, so emptiness needs its own test.
    if (characters.empty() || !std::ranges::all_of(characters, isAllowed))
        return NICKNAME_REFUSED;
    return std::ranges::any_of(characters, isHangul) ? NICKNAME_HANGUL : NICKNAME_ASCII;
}

} // namespace pimsy
