#pragma once

#include "game/path/WalkGrid.h"

#include <span>

namespace pimsy {

class Alert;
class Cage;
class Cus;
class Drink;
class Economy;
class EscapeAnimal;
class Food;
class MapObject;
class MyAnimalData;
class Warehouse;

/// What stands on the map, as the actors see it.
class ZooPlaces {
public:
    virtual ~ZooPlaces() = default;

    [[nodiscard]] virtual Route findPath(Cell mover, Cell target) const = 0;

    /// In number order.
    [[nodiscard]] virtual std::span<Cage* const> getVCage() const = 0;
    [[nodiscard]] Cage& cage(int number) const { return *getVCage()[number - 1]; }

    /// Of equally near cages, the one with the lowest number.
    [[nodiscard]] virtual Cage& getNearCage(Point point) const = 0;

    [[nodiscard]] virtual MapObject& getOPoint() const = 0; ///< The way out.
    [[nodiscard]] virtual MapObject& getMPoint() const = 0; ///< The manager's post.
    [[nodiscard]] virtual MapObject& getCPoint() const = 0; ///< The cleaner's post.
    [[nodiscard]] virtual Drink& getDrink() const = 0;
    [[nodiscard]] virtual Food& getFood() const = 0;
    [[nodiscard]] virtual Warehouse& getWarehouse() const = 0;
    [[nodiscard]] virtual EscapeAnimal& getAnimal() const = 0;
};

/// The game screen, as the actors see it. They are built with it, and may not use it before their first
/// `init`.
class ZooScene {
public:
    virtual ~ZooScene() = default;

    [[nodiscard]] virtual const ZooPlaces& places() const = 0;
    [[nodiscard]] virtual Economy& economy() = 0;
    [[nodiscard]] virtual Alert& getAlert() = 0;
    [[nodiscard]] virtual int currentZoo() const = 0;

    /// While another player's zoo is on show.
    [[nodiscard]] virtual bool friFlag() const = 0;

    /// The cages that held an animal when the day opened.
    [[nodiscard]] virtual int activeCageNum() const = 0;

    /// The visitors in the zoo, in order of arrival.
    [[nodiscard]] virtual std::span<Cus* const> getVCus() const = 0;
    virtual void outCus(Cus& visitor) = 0;

    /// True while no animal is out.
    [[nodiscard]] virtual bool getEscapeFlag() const = 0;
    virtual void setEscapeFlag(bool allHome) = 0;
    virtual void escapeAnimal(const MyAnimalData& animal) = 0;

    /// Sends the keeper to her next destination, or stops her.
    virtual void movePimsy() = 0;
    virtual void removePimsyDest(MapObject& destination) = 0;

    [[nodiscard]] virtual bool tutoFlag() const = 0;
    virtual void completeTuto() = 0;
};

} // namespace pimsy
