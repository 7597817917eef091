#pragma once

#include "engine/scene/Sprite.h"
#include "game/events/PopupId.h"

#include <array>

namespace pimsy {

/// Another player's zoos, as a ranking row carries them. Nothing in it can be trusted.
struct VisitedZoo {
    std::string nick;
    int level = 0;
    std::array<std::string, 3> items; ///< The facility save string of each zoo.
    std::string animal;
    int extend = 0;
};

/// `Game`, as everything below it sees it.
class SceneRoot : public Sprite {
public:
    virtual void showPopup(PopupId id, PopupData data = {}) = 0;
    virtual void hidePopup(PopupId id) = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void visibleAdMask(bool shown) = 0;
    virtual void visitHome(const VisitedZoo& zoo) = 0;
    virtual void backHome() = 0;
    virtual void saveOp(double music, double effects) = 0;
};

/// `Main`, as everything below it sees it.
class AppShell {
public:
    virtual ~AppShell() = default;

    virtual void initGame() = 0;
    virtual void touchableGame(bool touchable) = 0;
    virtual void setVisibleGame(bool shown) = 0;

    /// Quits the app at once.
    virtual void metapsExitHandler() = 0;
    virtual void sendInviteMsg() = 0;
};

} // namespace pimsy
