#pragma once

#include "game/objects/PopOrder.h"
#include "game/objects/actors/Walker.h"

namespace pimsy {

class Cage;
class MyAnimalData;
class Stand;

enum CusState {
    CUS_WALK,
    CUS_FLEE,
    CUS_LOOK, ///< Or taking photos.
    CUS_TEASE,
    CUS_FEED,
    CUS_WAIT, ///< With a request in its bubble.
    CUS_BUSY, ///< Until an animation or a hand-over ends.
};

/// A visitor. It tours the cages and the stands from the gate back to the gate, and pays for what it does
/// there.
class Cus : public Walker {
public:
    // In ticks.
    static constexpr int WAIT_TIME = 600;
    static constexpr int LOOK_TIME = 210;
    static constexpr int TRO_TIME = 390;
    static constexpr int FEED_TIME = 210;

    // In gold, before what the animals and the fence add.
    static constexpr int LOOK_COST = 60;
    static constexpr int PIC_COST = 100;

    Cus(ZooScene& scene, const SkeletonFactory& people);

    void init() override;
    void halt() override;

    /// Starts a visit.
    void come();
    void update();

    /// Hides it at the end of a visit.
    void destroy();

    /// Somebody has reached it, and warns it or sells it a snack. The manager, who passes no keeper, always
    /// has one.
    void act(Pimsy* keeper);
    bool act(Pimsy& pimsy) override;

    [[nodiscard]] bool roams() const override { return true; }
    [[nodiscard]] CusState state() const { return _state; }
    [[nodiscard]] bool wantsSnack() const { return _state == CUS_WAIT && _order == TOBJ4; }

private:
    /// A stop of the tour: one of the two, or neither for the way out.
    struct Stop {
        Cage* cage = nullptr;
        Stand* stand = nullptr;
    };

    // The tour.
    void setFullPath();
    void checkDest();
    void setEscape();
    [[nodiscard]] Point spotIn(Cell cell, bool last) override;
    void onStride() override;
    void onArrival() override;

    // At the stops.
    void visitCage();
    /// `shown` is the first parent on show.
    void look(const MyAnimalData& shown);
    void takePicture();
    void trou(const MyAnimalData& shown);
    void beWarned();
    void waitFeed();
    void earnFeed();
    void giveFeed();
    void waitFood();
    void earnFood(std::string_view dish);
    void waitDrink();
    void earnDrink();
    void pay(int gold, std::string_view item);

    // Requests.
    void openPop(ItemCode order);
    void hidePop() { _bubble.visible = false; }
    void losePatience();

    void enter(CusState state, std::string_view pose, std::string_view face, std::string_view item = "");
    void setStyle(std::string_view pose, std::string_view face, std::string_view item = "");
    void walkOnAfterwards();
    [[nodiscard]] std::string atCage(std::string_view pose) const;

    PopOrder& _bubble;
    MovieClip& _flash;

    CusState _state = CUS_WALK;
    std::vector<Stop> _tour; ///< The next stop last.
    Stop _stop;
    ItemCode _order = TOBJ4;
    int _counter = 0; ///< Ticks in the present state.
    int _hair = 1;
    int _clothes = 1;
    int _teaseThreshold = 0;
    int _lookThreshold = 0;
    Handle _handOver;
    Handles _shutters;
};

} // namespace pimsy
