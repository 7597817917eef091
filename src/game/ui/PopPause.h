#pragma once

#include "game/ui/Page.h"

namespace pimsy {

class GameScreen;
class TextField;

/// Covers the paused game with three play tips, and offers the way back and the way to the title screen.
class PopPause : public Page {
public:
    explicit PopPause(GameScreen& screen);

    /// Shows it with newly drawn tips.
    void init();
    void destroy() { dismiss(); }

private:
    void goHome();

    GameScreen& _screen;
    Button& _back;
    Button& _home;
    TextField* _tips;
};

} // namespace pimsy
