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

    /// The number that a version text holds, such as 1.5 for "1.5". One that holds no single decimal number,
    /// such as "1.2.3", is not a number, which no version of the server's is newer than.
    [[nodiscard]] static double versionNumber(std::string_view text);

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
