/*
 * Draws numbers with one clip per digit, where the frame index is the digit itself. `NumObj`
 * splits the value from the units up over fixed places, while `NumObjM` picks a layout by the
 * count of digits.
 */
#include "game/objects/widgets/NumObj.h"

#include "core/Numbers.h"
#include "game/assets/Assets.h"

namespace pimsy {

NumObj::NumObj(int digits, Zeros leadingZeros, std::string_view strip, Atlas atlas)
    : _leadingZeros(leadingZeros) {
    const Clip& clip = (atlas == Atlas::Commons ? Assets::getCommons() : Assets::getAtlas()).clip(strip);
    // Place 1 is the units and stands furthest right; the last one stands at x = 0.
    for (int place = 1; place <= digits; ++place)
        _places.push_back(&addAt<MovieClip>({clip.front()->box.width * (digits - place), 0}, clip));
    touchable = false;
    setNum(0);
}

void NumObj::setNum(int value) {
    _num = value;
    int rest = std::max(value, 0);
    for (MovieClip* place : _places) {
        // With hidden zeros, 120 in five places shows 0, 2 and 1 from the units up, then nothing
        // is left and two places vanish. The units always stay, so that 0 is visible.
        place->visible = rest > 0 || place == _places.front() || _leadingZeros == Zeros::Shown;
        place->setFrame(rest % 10);
        rest /= 10;
    }
}

// The function holds `this`, so it must not be called after the number is gone.
std::function<void(double)> NumObj::counter() {
    return [this](double value) { setNum(toInt(value)); };
}

NumObjM::NumObjM() {
    for (MovieClip*& digit : _digits)
        digit = &add<MovieClip>(Assets::getCommons().clip("numRank"));
    touchable = false;
    setNum(0);
}

void NumObjM::setNum(int value) {
    struct Layout {
        std::array<double, 3> x;
        double scale;
    };
    static constexpr Layout BY_LENGTH[] = {{{-10}, 1}, {{-21, 2}, 1}, {{-22, -6, 9.5}, 0.7}};

    // The clamp keeps the length at 1 to 3, which the table index needs. 42 takes the second
    // layout, with its digits at -21 and 2; 1200 shows as 999.
    const std::string text = std::to_string(std::clamp(value, 0, 999));
    const Layout& layout = BY_LENGTH[text.size() - 1];
    for (std::size_t i = 0; i < _digits.size(); ++i) {
        MovieClip& digit = *_digits[i];
        digit.visible = i < text.size();
        digit.setFrame(digit.visible ? text[i] - '0' : 0);
        digit.setScale(layout.scale);
        digit.x = layout.x[i];
    }
}

} // namespace pimsy
