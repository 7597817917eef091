#pragma once

#include "engine/scene/Sprite.h"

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
    [[nodiscard]] bool agreed() const;

    MovieClip* _chk1;
    MovieClip* _chk2;
    MovieClip* _ok;
    Handles _listening;
};

} // namespace pimsy
