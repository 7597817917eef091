#pragma once

#include "game/objects/actors/Staff.h"

namespace pimsy {

class EscapeAnimal;
class Stock;

/// The keeper, whom the player steers. She carries one thing in each hand, named by its hand code.
class Pimsy : public Staff {
public:
    static constexpr Cell HOME{5, 7};
    static constexpr int CATCH_TIME = 60;

    Pimsy(ZooScene& scene, const SkeletonFactory& people);

    void init() override;

    /// For the destination queue. With no destination she stands still.
    void setDest(MapObject* destination, Route route) { setOff(destination, std::move(route)); }

    // For the destinations, from inside their `act`. She moves on when the work is done.
    void startWork(Stock& emptyStock);
    void startWork(Cage& dirtyCage);
    void startWork(EscapeAnimal& runaway);

    /// Her pose at the close of the day.
    void celebrate();

    /// Puts it into her first free hand; false when both are full.
    bool takeHand(int code);

    /// Gives it away, for a point of experience; false when neither hand holds it.
    bool chkSendHand(int code);

    /// Throws away everything but a carried animal.
    void returnHandAll();

    /// Left, then right.
    [[nodiscard]] const std::array<int, 2>& hands() const { return _hands; }

private:
    void setStyle(std::string_view pose) override;
    void onArrival() override;
    void onWorkDone() override;
    bool replaceInHand(int held, int replacement);

    std::array<int, 2> _hands{HAND_EMPTY, HAND_EMPTY};
};

} // namespace pimsy
