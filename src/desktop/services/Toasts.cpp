/*
 * Shows short messages one at a time on the overlay. show queues a text in _texts; the front one
 * is on screen as _toast and goes through fade-in, stay and fade-out, 3.2 seconds in all, before
 * the next begins. Each stage takes the place of the last in _step.
 */
#include "desktop/services/Toasts.h"

#include "desktop/services/Plate.h"
#include "engine/Engine.h"
#include "engine/scene/Image.h"
#include "engine/scene/TextField.h"
#include "engine/tween/Tween.h"
#include "platform/Device.h"

namespace pimsy {
namespace {

constexpr double FADE_SECONDS = 0.2;
constexpr double STAY_SECONDS = 2.8;

constexpr Point CENTRE{400, 400};
constexpr Point TEXT_ROOM{560, 64};
constexpr Point PADDING{22, 12};
constexpr TextStyle STYLE{.size = 17, .bold = true, .color = rgb(0xfff6e0), .shrinkToFit = true};

std::unique_ptr<Sprite> makeToast(const std::string& text) {
    auto toast = std::make_unique<Sprite>();
    auto& plate = toast->add<Image>();
    auto& label = toast->add<TextField>(TEXT_ROOM.x, TEXT_ROOM.y, STYLE, text);
    // Leaves out whatever lies beyond the label's box; the plate then fits the rest, so words of
    // 200 by 20 get a plate of 244 by 44.
    const Rect words = label.textBounds().intersected(label.bounds());
    plate.setPicture(
        makePlate(Point{words.width, words.height} + PADDING * 2, 18, rgb(0x54331f), STYLE.color));
    plate.centrePivot();
    label.centrePivot();
    toast->moveTo(CENTRE);
    toast->touchable = false;
    toast->alpha = 0;
    return toast;
}

} // namespace

void Toasts::show(std::string text) {
    if (text.empty() || std::ranges::count(_texts, text) > 0)
        return;
    _texts.push_back(std::move(text));
    // While a toast is up, the text waits until fadeOut comes to it.
    if (!_toast)
        showNext();
}

void Toasts::show(std::string_view korean, std::string_view english) {
    show(std::string(platform().app.locale() == "ko-KR" ? korean : english));
}

void Toasts::showNext() {
    _toast = makeToast(_texts.front());
    engine().overlay.attach(*_toast);
    _step = Tween(FADE_SECONDS)
                .to(_toast->alpha, 1)
                .then([this] { _step = delayedCall(STAY_SECONDS, [this] { fadeOut(); }); })
                .start();
}

void Toasts::fadeOut() {
    const auto leave = [this] {
        _toast.reset();
        // Removed only after the fade, so that until then show takes the same text for a
        // duplicate.
        _texts.pop_front();
        if (!_texts.empty())
            showNext();
    };
    _step = Tween(FADE_SECONDS).to(_toast->alpha, 0).then(leave).start();
}

} // namespace pimsy
