#pragma once

#include "game/ui/Page.h"

namespace pimsy {

class SceneRoot;

/// Six pictures that teach the game.
class PopHowto : public Page {
public:
    explicit PopHowto(SceneRoot& game);

    void init();
    void destroy() { dismiss(); }

private:
    SceneRoot& _game;
    Button& _back;
};

} // namespace pimsy
