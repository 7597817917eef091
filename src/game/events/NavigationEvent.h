#pragma once

#include "engine/scene/DisplayObject.h"

namespace pimsy {

enum class ScreenId { IntroToGame, GameToIntro };

/// Asks the scene root for another screen. Senders make it bubble.
struct NavigationEvent : Event {
    static constexpr std::string_view CHANGE_SCREEN = "changeScreen";

    explicit NavigationEvent(ScreenId screen, bool bubbling = true)
        : Event(CHANGE_SCREEN, bubbling), id(screen) {}

    ScreenId id;
};

} // namespace pimsy
