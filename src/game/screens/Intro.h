#pragma once

#include "engine/scene/Sprite.h"
#include "game/net/ConnectListeners.h"

namespace pimsy {

class Button;
class MovieClip;
class SceneRoot;

/// The title screen. Its first showing starts the start-up requests, and its buttons answer once those are
/// through.
class Intro : public Sprite, public TitleListener {
public:
    explicit Intro(SceneRoot& game);

    void initialize();
    void disposeTemporarily();

    /// Arms the buttons, and shows the maintenance message if the server has announced one.
    void initEvent() override;

private:
    void playEntrance();

    SceneRoot& _game;
    Sprite& _backdrop;
    MovieClip& _title;
    Button& _play;
    Button& _howto;
    Button& _rank;
    Button& _option;
    Button& _moreGames;
    bool _firstShowing = true;
    Handles _entrance;
    Handles _armed;
};

} // namespace pimsy
