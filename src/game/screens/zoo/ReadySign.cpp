/*
 * Springs the sign up at the centre of the stage, then after a second fades it out while the day's
 * start callback runs.
 */
#include "game/screens/zoo/ReadySign.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"

#include <cmath>

namespace pimsy {

ReadySign::ReadySign() : Image(Assets::getCommons().frame("ready0000")) {
    const Rect box = bounds();
    // The sign scales around this point, seven tenths of the way down its picture.
    pivot = {box.x + std::floor(box.width * 0.5), box.y + std::floor(box.height * 0.7)};
    moveTo(STAGE.centre());
    touchable = visible = false;
}

void ReadySign::show(std::function<void()> onStart) {
    visible = true;
    alpha = 1;
    setScale(0.5);
    _motion = Tween(0.7, Ease::ElasticOut).scale(*this, 1).start();
    // The call is held in _start, so hide() can cancel it before onStart has run.
    _start = delayedCall(1, [this, onStart = std::move(onStart)] {
        _motion = Tween(0.3, Ease::BackIn).scale(*this, 0.5).to(alpha, 0).then([this] { hide(); }).start();
        onStart();
    });
}

void ReadySign::hide() {
    visible = false;
    _motion.reset();
    _start.reset();
}

} // namespace pimsy
