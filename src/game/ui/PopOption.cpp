/*
 * Lets the player switch sounds and push, change the nickname and ask for a data reset. init()
 * fills each control from its manager or the server object, and the handlers pass changes back the
 * same way. The text field follows a course of its own: it is hidden until the opening is over,
 * goes when a reset is asked for, and returns if that question is withdrawn. _tendingField holds
 * the current step of this course, so a new step put into it replaces the one before.
 */
#include "game/ui/PopOption.h"

#include "engine/Engine.h"
#include "engine/scene/TextInput.h"
#include "game/assets/Buttons.h"
#include "game/events/SceneRoot.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/online/GCMMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/OwnPicture.h"
#include "game/ui/menus/MenuParts.h"
#include "game/util/IxoUtil.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

constexpr double OPENING_TIME = 0.2;
constexpr std::size_t MAX_NICKNAME = 8;

constexpr Point BOARD_AT{40, 80};
constexpr Point MUSIC_AT{252, 129};
constexpr Point EFFECTS_AT{252, 203};
constexpr Point PUSH_AT{252, 277};
constexpr Point PICTURE_AT{398, 150};
constexpr Point EDIT_HINT_AT{435.5, 246};
constexpr Point NICKNAME_AT{502, 142};
constexpr Point FIELD_AT{506, 178};
constexpr Point SAVE_AT{668, 171};
constexpr Point CUSTNO_AT{555, 285};
constexpr Point RESET_TEXT_AT{140, 354};
constexpr Point RESET_AT{614, 362};

struct Caption {
    Point position;
    Localized words;
};
constexpr Caption CAPTIONS[] = {
    {{134, 132}, {"배경음악", "Music"}},
    {{134, 206}, {"효과음", "Sounds"}},
    {{134, 280}, {"푸시 알림", "Notifications"}},
    {{394, 281}, {"회원 번호", "Customer No."}},
};
constexpr TextStyle CAPTION_STYLE{.size = 17, .bold = true, .horizontal = Align::Start, .shrinkToFit = true};

MovieClip& addSwitch(Sprite& panel, Point position) {
    return addPicture(panel, position, Assets::getCommons(), "onoffBtn");
}

void showSwitch(MovieClip& control, bool on) {
    control.setFrame(on ? 1 : 0);
}

// The state comes as text, and nothing but "1" counts as on.
bool pushIsOn() {
    return GCMMgr::getInstance().getActive() == "1";
}

} // namespace

PopOption::PopOption(SceneRoot& game)
    : Page(Heading::Options), _game(game),
      _board(addPicture(_panel, BOARD_AT, Assets::getCommons(), "subPan")),
      _music(addSwitch(_panel, MUSIC_AT)), _effects(addSwitch(_panel, EFFECTS_AT)),
      _push(addSwitch(_panel, PUSH_AT)),
      _back(addButton(_panel, TOP_RIGHT_BUTTON, Assets::getCommons(), "backBtn")),
      _reset(addButton(_panel, RESET_AT, Assets::getCommons(), "resetBtn")),
      _save(addButton(_panel, SAVE_AT, Assets::getCommons(), "saveBtn")),
      _picture(_panel.addAt<OwnPicture>(PICTURE_AT)),
      _custno(_panel.addAt<TextField>(CUSTNO_AT, 150, 26,
                                      TextStyle{.size = 16, .color = WHITE, .shrinkToFit = true})),
      _field(_panel.addAt<TextInput>(FIELD_AT, 150, 30, TextStyle{.size = 16, .bold = true}, MAX_NICKNAME)) {
    const TextureAtlas& commons = Assets::getCommons();
    addCaption(_panel, NICKNAME_AT, commons, "nickname");
    addCaption(_panel, RESET_TEXT_AT, commons, "initDesc");
    addCaption(_panel, EDIT_HINT_AT, commons, "txtEdit");
    for (const Caption& caption : CAPTIONS)
        _panel.addAt<TextField>(caption.position, 116, 32, CAPTION_STYLE, caption.words.text());
    _field.visible = false;
}

void PopOption::init() {
    const ConnectMgr& server = ConnectMgr::getInstance();
    grow(OPENING_TIME, Axes::Vertical);
    // Starts again from the name that the server object holds, so unsaved typing from the last
    // time is gone.
    _field.setText(server.getNick());
    // The field waits for the page to reach its full height. placeField() then puts the watch over
    // the focus into the same handle.
    _tendingField = delayedCall(OPENING_TIME, [this] { placeField(); });
    _picture.updateThumb();
    showSoundSwitches();
    showSwitch(_push, pushIsOn());
    _custno.setText(server.getCustno());
    armControls();
    playSound(C_POP_OPEN);
}

void PopOption::destroy() {
    // Also drops a placement that is still pending when the page closes during its opening; it
    // would otherwise show and focus the field on a closed page.
    removeField();
    dismiss();
}

void PopOption::armControls() {
    arm(_back, [this] {
        playSound(C_CLICK);
        _game.hidePopup(PopupId::Option);
    });
    arm(_reset, [this] { askReset(); });
    arm(_save, [this] { saveNickname(); });
    _armed += _music.onClick([this] { switchMusic(); });
    _armed += _effects.onClick([this] { switchEffects(); });
    _armed += _push.onClick([this] { switchPush(); });
    _armed += _picture.onClick([this] { _picture.findFile(); });
}

void PopOption::switchMusic() {
    SoundMgr& sound = SoundMgr::getInstance();
    // saveOp() takes music first and effects second. The result of the toggle goes into the one
    // place, and the other volume is passed on as it stands.
    _game.saveOp(sound.onOffMusic(), sound.svol());
    showSoundSwitches();
}

void PopOption::switchEffects() {
    SoundMgr& sound = SoundMgr::getInstance();
    _game.saveOp(sound.mvol(), sound.onOffSound());
    showSoundSwitches();
}

void PopOption::switchPush() {
    const bool wanted = !pushIsOn();
    if (wanted)
        GCMMgr::getInstance().registerDevice();
    else
        GCMMgr::getInstance().unregister();
    // Shows what was asked for; getActive() is not read again until the next init() or press.
    showSwitch(_push, wanted);
}

void PopOption::showSoundSwitches() {
    const SoundMgr& sound = SoundMgr::getInstance();
    // There is no separate flag for on and off: a volume of 0 is off.
    showSwitch(_music, sound.mvol() != 0);
    showSwitch(_effects, sound.svol() != 0);
}

void PopOption::saveNickname() {
    ConnectMgr& server = ConnectMgr::getInstance();
    // A refused name only brings up a message, and the typed text stays in the field to be mended.
    // A name equal to the present one sends nothing.
    if (IxoUtil::h_check(_field.text()) == NICKNAME_REFUSED)
        _game.showPopup(PopupId::NonSpecial);
    else if (_field.text() != server.getNick())
        server.startConn(Request::SetNick, _field.text());
}

void PopOption::askReset() {
    removeField();
    // The function puts the field back if the question is cancelled or another message takes its
    // place. An OK does not run it, but leads to a second question that carries it on.
    _game.showPopup(PopupId::Reset, [this] { placeField(); });
}

void PopOption::placeField() {
    _field.visible = true;
    _field.setFocus(true);
    // Checked anew at each tick: the field has the focus only while its centre can be reached. A
    // popup that covers it thus takes the keyboard away, and closing that popup gives it back.
    _tendingField = engine().clockTicked.connect(
        [this] { _field.setFocus(engine().reaches(_field, _field.boundsOnStage().centre())); });
}

void PopOption::removeField() {
    // The watch ends first, or its next tick could give the focus back to a field that is being
    // hidden.
    _tendingField.reset();
    _field.setFocus(false);
    _field.visible = false;
}

} // namespace pimsy
