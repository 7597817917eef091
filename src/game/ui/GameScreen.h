#pragma once

#include "game/events/PopupId.h"

namespace pimsy {

class Economy;
class MyAnimalData;
class SkeletonFactory;

enum class ChargeTab { Gold, Free };

/// `InGame`, as the popups see it.
class GameScreen {
public:
    virtual ~GameScreen() = default;

    [[nodiscard]] virtual Economy& economy() = 0;
    [[nodiscard]] virtual int currentZoo() const = 0;

    /// Whether another player's zoo is on show.
    [[nodiscard]] virtual bool friFlag() const = 0;

    /// The animals' skeleton set.
    [[nodiscard]] virtual const SkeletonFactory& factory2() const = 0;

    virtual void showPopup(PopupId id, PopupData data = {}) = 0;
    virtual void showRandom() = 0;
    virtual void updateManage() = 0;

    /// The new-day reset: re-arms the map from the holdings.
    virtual void updateGame() = 0;

    /// Sells the baby of that parent.
    virtual void updatePopCage(const MyAnimalData& parent) = 0;
    virtual void gotoOtherZoo(int zoo) = 0;
    virtual void startShop() = 0;
    virtual void continueGame() = 0;
};

} // namespace pimsy
