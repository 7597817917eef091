/*
 * Shows the title picture with its entrance animation and links the title buttons to popups and
 * server requests. Each showing goes through initialize(), which replays the entrance; the first
 * one hands over to the version check, with the screen itself as listener, while later ones arm
 * the buttons directly. Hiding the screen drops the button connections, so every showing has to
 * arm them again through initEvent().
 */
#include "game/screens/Intro.h"

#include "core/Numbers.h"
#include "engine/Engine.h"
#include "engine/scene/MovieClip.h"
#include "engine/scene/TextField.h"
#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"
#include "game/assets/Buttons.h"
#include "game/events/SceneRoot.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/EvtMgr.h"
#include "game/manager/online/AdMgr.h"
#include "game/manager/online/HouseAdMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/AppInfo.h"
#include "game/util/Language.h"

#include <cmath>
#include <utility>

namespace pimsy {
namespace {

constexpr Point BOARD_AT{590, 206};
constexpr Point PLAY_AT{612, 228};
constexpr Point HOWTO_AT{612, 305};
constexpr Point RANK_AT{612, 360};
constexpr Point MORE_GAMES_AT{0, 336};
constexpr Point OPTION_AT{0, 406};
constexpr Point VERSION_AT{638, 451};
constexpr double TITLE_Y = 10;
constexpr double MORE_GAMES_START_X = -50;

constexpr const char* PLACEHOLDER_NICK = "Mopamo";

const FrameRef& picture(std::string_view name) {
    return Assets::getCommons().frame(name);
}

// An empty getCustno() means there is nothing to load yet, so the state request goes out with the
// placeholder nickname. Otherwise the zoo is loaded.
void play() {
    ConnectMgr& server = ConnectMgr::getInstance();
    if (server.getCustno().empty())
        server.startConn(Request::UState, PLACEHOLDER_NICK);
    else
        server.startConn(Request::Load, 0);
}

} // namespace

// The members are initialized in the order of their declaration, so the backdrop is added before
// the title and the buttons. Nothing is connected here, and the screen stays hidden until
// initialize().
Intro::Intro(SceneRoot& game)
    : _game(game), _backdrop(add<Sprite>()), _title(add<MovieClip>(Assets::getCommons().clip("title"))),
      _play(addButton(*this, PLAY_AT, Assets::getCommons(), "playBtn")),
      _howto(addButton(*this, HOWTO_AT, Assets::getCommons(), "howtoBtn")),
      _rank(addButton(*this, RANK_AT, Assets::getCommons(), "rankBtn")),
      _option(addAt<Button>(OPTION_AT, picture("option0000"), picture("optionBtn0001"))),
      _moreGames(addButton(*this, MORE_GAMES_AT, Assets::getCommons(), "moreGamesM")) {
    _backdrop.add<Image>(picture("introBg0000"));
    _backdrop.addAt<Image>(BOARD_AT, picture("playboard0000"));
    _backdrop.addAt<TextField>(VERSION_AT, 100, 18, TextStyle{.size = 12, .bold = true},
                               "Ver. " + plainDecimal(AppInfo::GAME_VERSION));
    _title.setFrame(languageFrame());
    _option.visible = false;
    visible = false;
}

void Intro::initialize() {
    visible = true;
    SoundMgr::getInstance().playMSound(INTRO_BGM);
    playEntrance();
    // The exchange yields true once and clears the flag in the same step. On that first showing
    // the buttons have no handlers until initEvent() is called through the listener.
    if (std::exchange(_firstShowing, false)) {
        ConnectMgr::getInstance().chkVersion(*this);
    } else {
        initEvent();
        HouseAdMgr::getInstance().show();
    }
    AdMgr::getInstance().isBanner = false;
    AdMgr::getInstance().visibleAd(false);
    _game.visibleAdMask(false);
}

void Intro::disposeTemporarily() {
    visible = false;
    HouseAdMgr::getInstance().hide();
    _armed.clear();
}

// May run more than once. Clearing _armed before connecting keeps one handler on each button, so
// that a single tap does not start a request twice.
void Intro::initEvent() {
    _option.visible = !ConnectMgr::getInstance().getCustno().empty();

    _armed.clear();
    _armed += _play.triggered.connect(play);
    _armed += _howto.triggered.connect([this] { _game.showPopup(PopupId::Howto); });
    _armed += _rank.triggered.connect([this] { _game.showPopup(PopupId::Rank); });
    _armed += _option.triggered.connect([this] { _game.showPopup(PopupId::Option); });
    _armed += _moreGames.triggered.connect([] { ConnectMgr::getInstance().linkMoreGames(); });

    // If several entries are announced, the description of the first is shown.
    if (const auto checks = EvtMgr::getInstance().getEvtData(EVT_CHECK); !checks.empty())
        _game.showPopup(PopupId::Check, checks.front().desc());
}

// Puts the title just above the stage and the more-games button off to the left, then moves both
// into place. Rounding down keeps the title on whole pixels: 499 pixels of spare width give x =
// 249.
void Intro::playEntrance() {
    _title.moveTo({std::floor((STAGE.width - _title.width()) / 2), std::floor(-_title.height())});
    _moreGames.x = MORE_GAMES_START_X;
    // Tweens left from an earlier showing are dropped first, or they would drive the same
    // coordinates as the new ones.
    _entrance.clear();
    _entrance += Tween(1.5, Ease::BounceOut).to(_title.y, TITLE_Y).start();
    _entrance += Tween(0.8).to(_moreGames.x, MORE_GAMES_AT.x).start();
}

} // namespace pimsy
