#pragma once

#include "game/events/SceneRoot.h"
#include "game/manager/holdings/Economy.h"
#include "game/net/ConnectListeners.h"
#include "game/objects/hud/InterLow.h"
#include "game/screens/zoo/DayCycle.h"
#include "game/screens/zoo/DestinationQueue.h"
#include "game/screens/zoo/Tutorial.h"
#include "game/screens/zoo/ZooMap.h"
#include "game/ui/GameScreen.h"

namespace pimsy {

class GamePopups;
class ReadySign;
class ShopMarkers;

enum GameState { GAME_READY = 0, GAME_PLAY = 1, GAME_OVER_READY = 2, GAME_SHOP = 5 };

/// The game screen. It takes a zoo from the shop phase through the ready sign, the day and the result, and is
/// the one face that the actors, the popups and the server client see of its collaborators.
class InGame final : public Sprite, public ZooScene, public GameScreen, public ZooListener {
public:
    explicit InGame(SceneRoot& game);
    ~InGame() override;

    /// Shows the player's own first zoo.
    void initialize();

    /// Shows another player's. Their holdings replace the player's own until the next load.
    void initialize(const VisitedZoo& zoo);

    /// Hides the screen. Nothing of this showing reaches the next.
    void disposeTemporarily();

    /// Settles and saves a day that has closed, if its result board is still to come.
    void saveClosedDay();

    void pauseGame();
    void showChargePop(ChargeTab tab);

    [[nodiscard]] GameState gameState() const { return _state; }
    [[nodiscard]] const ZooMap& map() const { return _map; }
    [[nodiscard]] const DayCycle& day() const { return _day; }
    [[nodiscard]] std::optional<int> tutorialStep() const { return _tutorial.step(); }

    // For everyone.
    [[nodiscard]] Economy& economy() override { return _economy; }
    [[nodiscard]] int currentZoo() const override { return _currentZoo; }

    // For the actors.
    [[nodiscard]] const ZooPlaces& places() const override { return _map; }
    [[nodiscard]] Alert& getAlert() override { return _alert; }
    [[nodiscard]] int activeCageNum() const override { return _day.activeCageNum(); }
    [[nodiscard]] std::span<Cus* const> getVCus() const override { return _day.getVCus(); }
    void outCus(Cus& visitor) override { _day.outCus(visitor); }
    [[nodiscard]] bool getEscapeFlag() const override { return _day.getEscapeFlag(); }
    void setEscapeFlag(bool allHome) override { _day.setEscapeFlag(allHome); }
    void escapeAnimal(const MyAnimalData& animal) override { _day.escapeAnimal(animal); }
    void movePimsy() override { _queue.movePimsy(); }
    void removePimsyDest(MapObject& destination) override { _queue.removePimsyDest(destination); }
    [[nodiscard]] bool tutoFlag() const override { return tutorialStep().has_value(); }
    void completeTuto() override { _tutorial.completeTuto(); }

    // For the popups.
    [[nodiscard]] bool friFlag() const override { return _host.has_value(); }
    [[nodiscard]] const SkeletonFactory& factory2() const override { return _animals; }
    void showPopup(PopupId id, PopupData data = {}) override { _game.showPopup(id, std::move(data)); }
    void showRandom() override;
    void updateManage() override;
    void updateGame() override;
    void updatePopCage(const MyAnimalData& parent) override;
    void gotoOtherZoo(int zoo) override;
    void startShop() override;
    void continueGame() override;

    // For the server client.
    void completeConn(Request type, const Receipt& result) override;
    void endShop() override;

private:
    void listen();
    void onControl(InterLow::Control control);
    void onMarker(ItemCode code);
    void saveEndShop();
    void showManage();
    void showGoOther();

    void enter();
    void greetPlayer();
    void initGame();
    void openDay();
    void startPlay();
    void onFrame();
    void gotoClear();
    void showClock();
    void showAds(bool shown);

    SceneRoot& _game;
    SkeletonFactory _people;
    SkeletonFactory _animals;
    Economy _economy;

    // Back to front, with what runs them.
    ZooMap& _map;
    DayCycle _day;
    DestinationQueue _queue;
    Alert& _alert;
    ShopMarkers& _markers;
    InterLow& _interLow;
    Tutorial& _tutorial;
    GamePopups& _popups;
    ReadySign& _ready;

    GameState _state = GAME_READY;
    bool _pauseFlag = false;
    int _currentZoo = 0;
    std::optional<std::string> _host; ///< The nickname of the player being visited.

    Handles _listening;
    Handle _frames;
    Handle _pendingResult;
};

} // namespace pimsy
