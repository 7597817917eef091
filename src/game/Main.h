#pragma once

#include "game/events/SceneRoot.h"
#include "game/util/AppInfo.h"

namespace pimsy {

class Game;
class Image;
class PopTerms;

/// The app. Making it starts the game on the current engine, which must outlive it: splash, consent, title.
class Main : public AppInfo, public AppShell {
public:
    Main();

    /// Takes the scene down and drops every single instance.
    ~Main() override;

    /// Call it before the app ends, while the platform still runs: it saves a day that has just closed, and
    /// waits for a save in flight.
    void shutdown();

    /// None during the first moments of the splash.
    [[nodiscard]] Game* game() { return _game.get(); }

    void initGame() override;
    void touchableGame(bool touchable) override;
    void setVisibleGame(bool shown) override;
    void metapsExitHandler() override;
    void sendInviteMsg() override;

private:
    static void getAppVersion();
    static void setLocale();
    void getDevice();
    void setLogo();
    void createRenderStage();
    void createRoot();
    void chkLoaded();
    void removeLogo();
    void deactivateHandler();
    void activateHandler();

    std::unique_ptr<PopTerms> _terms;
    std::unique_ptr<Image> _logo;
    std::unique_ptr<Game> _game;
    bool _logoTimeOver = false;
    Handles _activities;
};

} // namespace pimsy
