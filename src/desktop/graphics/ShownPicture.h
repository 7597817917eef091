#pragma once

#include "engine/render/DrawList.h"

#include <optional>

namespace pimsy {

/// What a window shows: the draw list that was last drawn onto it, and at what size, so that a picture that
/// stands still need not be drawn again. It holds that list's textures, so that none of their addresses can
/// pass to a new texture while the lists are compared.
class ShownPicture {
public:
    /// Whether drawing the list at this size would show what is already there.
    [[nodiscard]] bool isShowing(const DrawList& list, Point viewport) const;

    void note(const DrawList& list, Point viewport);

    /// What is on show is no longer known, as after an expose.
    void forget();

private:
    std::optional<Point> _viewport;
    DrawList _list;
    std::vector<TextureRef> _textures;
};

} // namespace pimsy
