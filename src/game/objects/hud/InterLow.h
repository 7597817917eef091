#pragma once

#include "engine/scene/Button.h"
#include "game/objects/widgets/BigBar.h"
#include "game/objects/widgets/NumObj.h"

namespace pimsy {

/// The free-ruby badge.
class FreeCash : public MovieClip {
public:
    FreeCash();

    void show();
    void hide() { visible = false; }
};

/// The status bar, with the game screen's controls. It shows what it is told and keeps no state of the game.
class InterLow : public Sprite {
public:
    enum class Mode { Shop, Game, Friend };
    enum class Control { Back, Pause, Start, Manage, GoOther, Ruby, Gold, Free };

    InterLow();

    /// Buttons act on release, icons as soon as they are touched.
    Signal<Control> used;

    void mode(Mode mode);

    void setLevel(int level) { _level.setNum(level); }
    void setRuby(int ruby) { _ruby.setNum(ruby); }

    /// With `tween` the number counts up to it.
    void setGold(int gold, bool tween = false);
    void setClock(int minutes, int seconds);

    [[nodiscard]] BigBar& getExpBar() { return _expBar; }
    [[nodiscard]] BigBar& getPopBar() { return _popBar; }

private:
    MovieClip& addIcon(std::string_view clip, Point position);
    Button& addControl(std::string_view clip, Point position, Control control);
    void listen(DisplayObject& icon, Control control);

    Handles _listening;
    Image& _background;
    BigBar& _expBar;
    BigBar& _popBar;
    NumObj& _level;
    NumObj& _gold;
    NumObj& _ruby;
    NumObj& _minutes;
    NumObj& _seconds;
    MovieClip& _goldIcon;
    MovieClip& _rubyIcon;
    MovieClip& _clockIcon;
    MovieClip& _boardIcon;
    FreeCash& _freeCash;
    Button& _pause;
    Button& _start;
    Button& _manage;
    Button& _goOther;
    Button& _back;
    Handle _goldCounting;
};

} // namespace pimsy
