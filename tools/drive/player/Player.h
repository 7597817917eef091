#pragma once

#include "drive/Driver.h"
#include "game/manager/holdings/ItemCode.h"

namespace pimsy {

class Game;
class InGame;

/// A scripted player. It may look at anything, but acts by real taps only. A step that it cannot take throws.
class Player {
public:
    explicit Player(Driver& driver) : _driver(driver) {}

    /// From the splash, through the consent and the title, to the game screen.
    void enterZoo();

    /// From the shop phase or the ready sign, through the day and its result, to the next shop phase.
    /// On the tutorial day it only follows the arrow.
    void playDay();

    /// From the shop phase to the first tick of the day.
    void startDay();

    /// One frame of play, or two with a tap.
    void playOn();

    /// Spends the takings: a zoo when the rubies reach, now and then an adoption, and the cheapest upgrades.
    void goShopping();
    void switchZoo(int zoo);

private:
    void followArrow();
    void expand();
    void adopt();
    void houseAnimals();
    void house(const MyAnimalData& animal, int cage);
    bool buyCheapestUpgrade();

    /// Waits for the popups to come to rest, and confirms the messages that are waiting.
    void settle();
    void await(const std::function<bool()>& condition, std::string_view what);
    void tap(const std::string& frame);
    void tapWorded(std::string_view button);
    void tapZoo(int zoo);

    [[nodiscard]] Game& game() const;
    [[nodiscard]] InGame& zoo() const;

    Driver& _driver;
    int _shoppingTrips = 0;
};

} // namespace pimsy
