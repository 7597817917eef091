/*
 * A copy of the last list and its size answers the comparison, while shared references gathered
 * from its batches and their masks keep the textures alive.
 */
#include "desktop/graphics/ShownPicture.h"

namespace pimsy {
namespace {

void hold(const Texture* texture, std::vector<TextureRef>& held) {
    if (texture)
        held.push_back(texture->shared_from_this());
}

} // namespace

bool ShownPicture::isShowing(const DrawList& list, Point viewport) const {
    return _viewport == viewport && _list == list;
}

void ShownPicture::note(const DrawList& list, Point viewport) {
    _viewport = viewport;
    _list = list;
    _textures.clear();
    for (const auto& command : list.commands)
        if (const auto* batch = std::get_if<Batch>(&command)) {
            hold(batch->texture, _textures);
            if (batch->effects.mask)
                hold(batch->effects.mask->texture, _textures);
        }
}

void ShownPicture::forget() {
    // An empty optional equals no size, so `isShowing` is false until the next `note`.
    _viewport.reset();
    _list = {};
    _textures.clear();
}

} // namespace pimsy
