#pragma once

#include "core/Json.h"
#include "core/SingleInstance.h"
#include "game/ui/Popup.h"

namespace pimsy {

class AppShell;
class ExitIcon;
class MovieClip;

/// Asks whether to quit. It lies on the overlay and, unlike the stage, keeps its proportions on any screen.
/// The exit banner may cover its picture, and icons of our other games take the place of its row of animals.
class PopExit : public Popup, public SingleInstance<PopExit> {
public:
    PopExit();

    /// From now on it answers to the ad manager.
    void setMain(AppShell& main);

    /// Opens it, or closes it when it is open.
    void init();

    /// Loads up to eight icons; each opening shows four of them.
    void loadIcon(const Json& list);

private:
    struct Layout;

    void open();
    void closePop();
    void fitScreen();
    void arrange(const Layout& layout);
    void showIcons();

    AppShell* _main = nullptr;
    const Layout* _layout = nullptr; ///< None while it is closed.
    MovieClip& _frame;
    MovieClip& _question;
    Button& _ok;
    Button& _cancel;
    Sprite& _row;
    DisplayObject& _animals;
    std::vector<ExitIcon*> _icons;
    Handles _listening;
};

} // namespace pimsy
