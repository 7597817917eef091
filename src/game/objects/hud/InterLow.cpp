/*
 * Lays out the status bar and turns touches into the `used` signal, leaving it to the listener to
 * act on them. `mode` decides which controls are on show, and some of them share a place, so it
 * must not show both of such a pair. The setters only change what is displayed. The board icon is
 * the exception: it calls the server connection directly and doesn't emit `used`.
 */
#include "game/objects/hud/InterLow.h"

#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"
#include "game/assets/Buttons.h"
#include "game/manager/holdings/EvtMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

// From the bar's top-left corner.
constexpr Point LEVEL{45, 16};
constexpr Point EXP_BAR{75, 26};
constexpr Point POP_BAR{231, 26};
constexpr Point GOLD_ICON{331, 4};
constexpr Point GOLD{380, 16};
constexpr Point RUBY_ICON{477, 4};
constexpr Point RUBY{524, 16};
// The same place as the ruby icon. `mode` shows the clock during play and the rubies otherwise.
constexpr Point CLOCK_ICON{477, 4};
constexpr Point MINUTES{529, 16};
constexpr Point SECONDS{548, 16};
constexpr Point FREE_CASH{601, 2};
constexpr Point PAUSE{738, 4};
constexpr Point BOARD_ICON{680, 2};

// The column at the left edge, between the delivery worker and the purchase markers.
constexpr Point START{4, -159};
constexpr Point MANAGE{4, -247};
constexpr Point GO_OTHER{4, -203};
// Can share the place because Start shows only in the shop and Back only on a visit.
constexpr Point BACK = START;

enum IconFrame { ACTIVE, PASSIVE };

NumObj& addNumber(Sprite& bar, Point position, int digits, NumObj::Zeros zeros = NumObj::Zeros::Hidden) {
    return bar.addAt<NumObj>(position, digits, zeros, "numTxt", NumObj::Atlas::Game);
}

} // namespace

FreeCash::FreeCash() : MovieClip(Assets::getAtlas().clip("freeCash")) {
    hide();
}

void FreeCash::show() {
    // The frame is chosen anew at each showing, so a change of language is picked up here.
    setFrame(languageFrame());
    visible = true;
}

InterLow::InterLow()
    : _background(add<Image>(Assets::getAtlas().frame("interLow0000"))),
      _expBar(addAt<BigBar>(EXP_BAR, BigBar::Type::Experience)),
      _popBar(addAt<BigBar>(POP_BAR, BigBar::Type::Popularity)), _level(addNumber(*this, LEVEL, 2)),
      _gold(addNumber(*this, GOLD, 7)), _ruby(addNumber(*this, RUBY, 5)),
      _minutes(addNumber(*this, MINUTES, 1)), _seconds(addNumber(*this, SECONDS, 2, NumObj::Zeros::Shown)),
      _goldIcon(addIcon("iconGold", GOLD_ICON)), _rubyIcon(addIcon("iconRuby", RUBY_ICON)),
      _clockIcon(addIcon("iconClock", CLOCK_ICON)), _boardIcon(addIcon("bbsIcon", BOARD_ICON)),
      _freeCash(addAt<FreeCash>(FREE_CASH)), _pause(addControl("pauseBtn", PAUSE, Control::Pause)),
      _start(addControl("startBtn", START, Control::Start)),
      _manage(addControl("manageBtn", MANAGE, Control::Manage)),
      _goOther(addControl("showBtn", GO_OTHER, Control::GoOther)),
      _back(addControl("backBtn", BACK, Control::Back)) {
    listen(_goldIcon, Control::Gold);
    listen(_rubyIcon, Control::Ruby);
    listen(_freeCash, Control::Free);
    _listening += _boardIcon.on(TouchPhase::Began, [] { ConnectMgr::getInstance().linkBoard(); });
}

MovieClip& InterLow::addIcon(std::string_view clip, Point position) {
    return addAt<MovieClip>(position, Assets::getAtlas().clip(clip));
}

Button& InterLow::addControl(std::string_view clip, Point position, Control control) {
    Button& button = addButton(*this, position, Assets::getAtlas(), clip);
    _listening += button.triggered.connect([this, control] { used.emit(control); });
    return button;
}

// For icons, which are plain clips without a `triggered` signal. The handle goes into
// `_listening`, which holds the connection for as long as the bar lives.
void InterLow::listen(DisplayObject& icon, Control control) {
    _listening += icon.on(TouchPhase::Began, [this, control] { used.emit(control); });
}

// Sets the visibility of each control that depends on the mode, so it can follow any other mode
// without a reset in between.
void InterLow::mode(Mode mode) {
    const bool shopping = mode == Mode::Shop;
    const bool playing = mode == Mode::Game;
    const bool visiting = mode == Mode::Friend;

    _pause.visible = !visiting;
    _back.visible = visiting;
    _start.visible = _manage.visible = shopping;
    _clockIcon.visible = _minutes.visible = _seconds.visible = playing;
    _goOther.visible = _rubyIcon.visible = _ruby.visible = !playing;
    // Gold stays visible in all modes, but it and the ruby icon take touches only in the shop, and
    // their frame tells which is the case.
    for (MovieClip* icon : {&_goldIcon, &_rubyIcon}) {
        icon->touchable = shopping;
        icon->setFrame(shopping ? ACTIVE : PASSIVE);
    }
    shopping ? _freeCash.show() : _freeCash.hide();
    _boardIcon.visible = shopping && ConnectMgr::getInstance().boardOpen() == "true";
    // Frames come in pairs by language, the first of each pair for a running board event. Language
    // frame 1 without an event gives 2 * 1 + 1 = 3.
    _boardIcon.setFrame(2 * languageFrame() + (EvtMgr::getInstance().hasEvent(EVT_BOARD) ? 0 : 1));
}

void InterLow::setGold(int gold, bool tween) {
    // A count that is still running would end on the amount before this one.
    _goldCounting.reset();
    // Counts from the number now displayed, which may be partway through an earlier count.
    // `BackOut` runs a little past the target before it settles there.
    if (tween)
        _goldCounting = Tween(0.4, Ease::BackOut).between(_gold.num(), gold, _gold.counter()).start();
    else
        _gold.setNum(gold);
}

// Minutes have a single place, so 10 or more would lose the tens. Seconds keep their leading zero:
// 5 shows as 05.
void InterLow::setClock(int minutes, int seconds) {
    _minutes.setNum(minutes);
    _seconds.setNum(seconds);
}

} // namespace pimsy
