#pragma once

#include "engine/scene/MovieClip.h"
#include "engine/scene/Sprite.h"

namespace pimsy {

/// A number, right-aligned in a fixed count of digit places. It shows only as many of its lowest digits as it
/// has places, and a negative number as 0.
class NumObj : public Sprite {
public:
    enum class Zeros { Shown, Hidden };
    enum class Atlas { Commons, Game };

    explicit NumObj(int digits, Zeros leadingZeros = Zeros::Shown, std::string_view strip = "numTxt",
                    Atlas atlas = Atlas::Commons);

    [[nodiscard]] int num() const { return _num; }
    void setNum(int value);

    /// A setter for `Tween::between`.
    [[nodiscard]] std::function<void(double)> counter();

private:
    Zeros _leadingZeros;
    std::vector<MovieClip*> _places; ///< The units first.
    int _num = 0;
};

/// A rank of up to three digits, centred on its origin.
class NumObjM : public Sprite {
public:
    NumObjM();

    void setNum(int value);

private:
    std::array<MovieClip*, 3> _digits{};
};

} // namespace pimsy
