#pragma once

#include "engine/scene/Sprite.h"

#include <array>

namespace pimsy {

class MovieClip;
struct Localized;

/// The consent panel: the two legal texts, each over its tick box, and an OK that needs both ticks.
class TermsPop : public Sprite {
public:
    TermsPop();

    /// A listener may destroy the panel.
    Signal<> accepted;

private:
    MovieClip& addDocument(double left, std::string_view asset, const Localized& agreement);
    void onClick(DisplayObject& control, std::function<void()> action);
    [[nodiscard]] bool agreed() const;

    std::array<MovieClip*, 2> _boxes{};
    MovieClip* _ok;
    Handles _listening;
};

} // namespace pimsy
