#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"

namespace pimsy {

/// The stress bar over an animal. Its origin is the middle of the fill's left edge.
class MiniBar : public Sprite {
public:
    MiniBar();

    void setBar(double fraction) { _fill.scaleX = fraction; }

private:
    Image& addCentred(std::string_view frame, double left);

    Image& _background = addCentred("miniBarBg0000", -2);
    Image& _fill = addCentred("miniBar0000", 0);
};

} // namespace pimsy
