#pragma once

#include <string>
#include <string_view>

namespace pimsy {

[[nodiscard]] bool isKorean();

/// The frame that a clip with words shows: 0 in Korean, 1 in English.
[[nodiscard]] int languageFrame();

/// A text in both languages.
struct Localized {
    std::string_view korean;
    std::string_view english;

    [[nodiscard]] std::string text() const { return std::string(isKorean() ? korean : english); }
};

/// A Korean name followed by the particle that suits its last syllable.
[[nodiscard]] std::string withSubjectParticle(std::string_view name);
[[nodiscard]] std::string withObjectParticle(std::string_view name);

} // namespace pimsy
