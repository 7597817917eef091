#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Sprite.h"

namespace pimsy {

/// The popup of a promotion: a picture from the portal and a close button, over the dimmed stage.
class AdIxoImage : public Sprite {
public:
    AdIxoImage();

    Signal<> pictureTouched;

    /// Loads the picture of that name. If it cannot be had, the popup has only its close button.
    void initData(const std::string& fileName);

    void init();
    void hide() { visible = false; }

private:
    void setPicture(const FrameRef& picture);

    Image _picture;
    Button _close;
    Handle _growing;
    Handles _activities;
};

} // namespace pimsy
