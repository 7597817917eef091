/*
 * Builds the bar from two pictures, each shifted by its centre so that both share one middle line.
 */
#include "game/objects/cage/MiniBar.h"

#include "game/assets/Assets.h"

namespace pimsy {

MiniBar::MiniBar() {
    setBar(0);
}

Image& MiniBar::addCentred(std::string_view frame, double left) {
    const FrameRef& picture = Assets::getAtlas().frame(frame);
    return addAt<Image>({left, -picture->box.centre().y}, picture);
}

} // namespace pimsy
