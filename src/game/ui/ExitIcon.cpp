/*
 * Downloads the icon's picture, trying again while retries remain, and scales it to fit its row.
 * When the last retry fails, the icon stays empty and emits nothing.
 */
#include "game/ui/ExitIcon.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/manager/online/AdPictures.h"
#include "game/manager/online/HouseAdLink.h"

#include <algorithm>

namespace pimsy {
namespace {

constexpr int RETRIES = 5;
constexpr double RETRY_SECONDS = 3;
constexpr double SCALE = 0.9;
constexpr double LARGEST = 90; ///< A bigger icon would cover its neighbours or leave the screen.

} // namespace

ExitIcon::ExitIcon(const Json& entry)
    : _address(platform().hosts.portal + textAt(entry, "thumbnail").value_or("")) {
    const HouseAdLink link{textAt(entry, "code").value_or(""), textAt(entry, "url").value_or("")};
    _activities += onClick([link] { link.follow("icon"); });
    load(RETRIES);
}

void ExitIcon::load(int retriesLeft) {
    _activities += downloadAdPicture(_address, [this, retriesLeft](const FrameRef& picture) {
        if (picture) {
            setPicture(picture);
            // A picture 60 pixels across is shown at 0.9, one of 120 at 90 / 120 = 0.75; the two
            // rules meet at 100 pixels.
            setScale(std::min(SCALE, LARGEST / std::max(picture->box.width, picture->box.height)));
            loaded.emit();
        } else if (retriesLeft > 0) {
            // Counting the first attempt, 5 retries make at most six downloads.
            _activities += delayedCall(RETRY_SECONDS, [this, retriesLeft] { load(retriesLeft - 1); });
        }
    });
}

} // namespace pimsy
