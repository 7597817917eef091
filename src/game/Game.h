#pragma once

#include "game/events/NavigationEvent.h"
#include "game/events/SceneRoot.h"

namespace pimsy {

class Image;
class InGame;
class Intro;
class PopHowto;
class PopLoading;
class PopMsg;
class PopOption;
class PopRank;

/// The root of the scene. It owns the two screens and the popups that they share, and switches between them.
class Game : public SceneRoot {
public:
    enum class Screen { None, Intro, Game, VisitHome };

    /// The height of the strip along the bottom on which the banner ad lies.
    static constexpr int adMaskY = 64;

    explicit Game(AppShell& main);

    /// Shows the title screen for the first time.
    void init();

    /// The app is about to end: what the player has earned gets its time to reach the server.
    void shutdown();

    /// The app has lost the focus, or has it back.
    void pauseGame();
    void continueGame();

    void showPopup(PopupId id, PopupData data = {}) override;
    void hidePopup(PopupId id) override;
    void showLoading() override;
    void hideLoading() override;
    void visibleAdMask(bool shown) override;
    void visitHome(const VisitedZoo& zoo) override;
    void backHome() override;
    void saveOp(double music, double effects) override;

    [[nodiscard]] Screen screen() const { return _screen; }

    /// "intro", "game" or "visitHome"; empty before `init`.
    [[nodiscard]] std::string_view screenName() const;

    /// The name of the message on show, such as "conn_err"; empty when there is none.
    [[nodiscard]] std::string_view message() const;
    [[nodiscard]] bool loading() const;
    [[nodiscard]] InGame& inGame() { return _inGame; }

private:
    void changeScreen(ScreenId id);
    void showTitle();
    void showOwnZooAgain();
    void leaveRanking();

    Screen _screen = Screen::None;

    // Back to front.
    InGame& _inGame;
    Intro& _intro;
    PopRank& _rank;
    PopHowto& _howto;
    PopOption& _option;
    PopMsg& _message;
    PopLoading& _loading;
    Image& _adMask;

    Handle _navigating;
    Handle _configuring;
};

} // namespace pimsy
