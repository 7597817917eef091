#pragma once

#include "engine/scene/Sprite.h"

namespace pimsy {

class AppShell;

/// The consent gate of the first run: the game starts only once the player has agreed to both legal texts.
class PopTerms : public Sprite {
public:
    explicit PopTerms(AppShell& main);

    /// Starts the game at once when the player has agreed before, and asks otherwise.
    void init();

private:
    void accept();

    AppShell& _main;
    Handle _asking;
};

} // namespace pimsy
