/*
 * Turns a centred picture a little further on every frame while its popup is up.
 */
#include "game/ui/PopLoading.h"

#include "engine/Engine.h"
#include "engine/scene/Image.h"
#include "game/assets/Assets.h"

namespace pimsy {
namespace {

constexpr double RADIANS_A_FRAME = 0.4;

} // namespace

PopLoading::PopLoading() : Popup(STAGE.centre()) {
    _panel.add<Image>(Assets::getCommons().frame("loading0000")).centrePivot();
}

void PopLoading::init() {
    // A repeated call would add a second handler and double the speed.
    if (visible)
        return;
    show();
    _whileShown += engine().enterFrame.connect([this] { _panel.rotation += RADIANS_A_FRAME; });
}

} // namespace pimsy
