#include "game/util/Language.h"

#include "core/Text.h"
#include "game/util/AppInfo.h"

namespace pimsy {
namespace {

/// Hangul syllables come in runs of 28, of which the first has no final consonant.
bool endsInVowel(std::string_view name) {
    const std::u32string codes = decodeUtf8(name);
    return !codes.empty() && codes.back() % 28 == U'가' % 28;
}

} // namespace

bool isKorean() {
    return AppInfo::LANG == "ko";
}

int languageFrame() {
    return isKorean() ? 0 : 1;
}

std::string withSubjectParticle(std::string_view name) {
    return std::string(name) + (endsInVowel(name) ? "가" : "이");
}

std::string withObjectParticle(std::string_view name) {
    return std::string(name) + (endsInVowel(name) ? "를" : "을");
}

} // namespace pimsy
