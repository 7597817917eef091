#pragma once

#include "drive/Driver.h"
#include "monkey/Tally.h"

namespace pimsy::monkey {

/// Random input from two fingers, the keyboard and the system. Most touches go to something that listens.
/// When it ends, the fingers lift and the focus returns.
class Mischief {
public:
    /// `pace` is the chance of a new prank in each frame.
    Mischief(Driver& driver, Random& random, Tally& tally, double pace);
    ~Mischief();

    /// One frame's input.
    void act();

private:
    struct Finger {
        Point position;
        Point stride;       ///< Of each frame.
        int framesLeft = 0; ///< None while it is lifted.
    };

    void moveFingers();
    void press(Point position, int frames, Point stride = {});
    [[nodiscard]] Point anywhere();
    [[nodiscard]] Point onAControl();

    void tap();
    void tapTwice();
    void tapAnywhere();
    void hold();
    void drag();
    void turnWheel();
    void pressBack();
    void leaveForAWhile();
    void type();
    void pickPicture();
    void answerAlert();
    void installApp();

    Driver& _driver;
    Random& _random;
    Tally& _tally;
    double _pace;
    bool _byKind; ///< Forty purchase markers then get no more touches than one button.
    std::array<Finger, 2> _fingers;
    int _framesAway = 0;
};

} // namespace pimsy::monkey
