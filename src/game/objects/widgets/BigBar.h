#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"

namespace pimsy {

/// A progress bar whose fill slides behind a mask of its own shape. Its origin is the middle of its left
/// edge.
class BigBar : public Sprite {
public:
    enum class Type { Experience, Spare, Popularity };

    explicit BigBar(Type type = Type::Experience);

    void setBar(double fraction);

private:
    Image* _bar;
};

} // namespace pimsy
