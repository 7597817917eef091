#pragma once

#include "game/ui/Page.h"

namespace pimsy {

class Image;
class MovieClip;
class OwnPicture;
class SceneRoot;
class TextField;
class TextInput;

/// The options: the switches of music, effects and push, the nickname, the profile picture and the data
/// reset.
class PopOption : public Page {
public:
    explicit PopOption(SceneRoot& game);

    void init();

    /// Closes it, and drops a nickname that was not saved.
    void destroy();

private:
    void armControls();
    void switchMusic();
    void switchEffects();
    void switchPush();
    void showSoundSwitches();
    void saveNickname();
    void askReset();

    /// From now on the field is on show, and has the keyboard whenever nothing lies over it.
    void placeField();
    void removeField();

    SceneRoot& _game;
    Image& _board;
    MovieClip& _music;
    MovieClip& _effects;
    MovieClip& _push;
    Button& _back;
    Button& _reset;
    Button& _save;
    OwnPicture& _picture;
    TextField& _custno;
    TextInput& _field;
    Handle _tendingField; ///< Waits to place it, and then watches over its focus.
};

} // namespace pimsy
