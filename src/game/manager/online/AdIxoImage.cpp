/*
 * Shows a picture in the middle of the stage, over a dark veil and with a close button. The popup
 * is built hidden; initData gets the picture, and init makes the popup visible and lets it grow
 * from half to full size. Closing only hides it, so init can show it again without another load.
 */
#include "game/manager/online/AdIxoImage.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"
#include "game/manager/online/AdPictures.h"

#include <algorithm>

namespace pimsy {
namespace {

constexpr AdPictureCache PICTURES{"com.ixo.adixo."};
constexpr Rect VEIL{-800, -800, 1600, 1600}; ///< Covers the stage at half its size too.

} // namespace

AdIxoImage::AdIxoImage() : _close(Assets::getAdfree().frame("xBtnA0000")) {
    add<Quad>(VEIL, BLACK, 0.7);
    attach(_picture);
    attach(_close);
    _close.centrePivot();
    moveTo(STAGE.centre());
    hide();
    _activities += _picture.on(TouchPhase::Began, [this] { pictureTouched.emit(); });
    _activities += _close.triggered.connect([this] { hide(); });
}

void AdIxoImage::initData(const std::string& fileName) {
    _activities += PICTURES.load(platform().hosts.portal + "/upload/ad_ixo/", fileName,
                                 [this](const FrameRef& picture) { setPicture(picture); });
}

void AdIxoImage::init() {
    visible = true;
    setScale(0.5);
    _growing = Tween(0.3, Ease::BackOut).scale(*this, 1).start();
}

void AdIxoImage::setPicture(const FrameRef& picture) {
    if (!picture)
        return;
    _picture.setPicture(picture);
    _picture.centrePivot();

    // The top-right corner of as much of the picture as is on the stage.
    _close.x = (std::min(_picture.width(), STAGE.width) - _close.width()) / 2;
    // Positions count from the centre: a picture 400 high and a button 40 high give -180, which
    // puts the button's top edge at -200, level with the picture's.
    _close.y = (_close.height() - std::min(_picture.height(), STAGE.height)) / 2;
}

} // namespace pimsy
