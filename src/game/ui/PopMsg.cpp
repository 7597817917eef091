/*
 * Runs one box through a line of messages. A request is checked against the kind of data that its
 * id needs, then shown at once or queued. display() stores the entry in _shown and lays the box
 * out from it, and confirm() and cancel() act on that same entry. The data must match the id,
 * because number() and numbers() read it with std::get, which throws on another kind. Closing goes
 * through destroy(), which brings up the next waiting entry.
 */
#include "game/ui/PopMsg.h"

#include "engine/Engine.h"
#include "engine/scene/TextField.h"
#include "game/assets/Assets.h"
#include "game/assets/Buttons.h"
#include "game/events/SceneRoot.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/GameScreen.h"

namespace pimsy {
namespace {

using enum PopupId;

constexpr double OPENING_TIME = 0.2;
constexpr Point HOSTS_AT{0, -160};
constexpr Point EMBLEM_AT{0, -110};
constexpr Point RULE_AT{0, 71};
constexpr Point TEXT_AT{-145, -110};
constexpr double TEXT_DROP = 18; ///< Under thumbnails, so that the longest text clears their feet.
constexpr TextStyle TEXT_STYLE{.size = 14, .bold = true};

MyAnimalData& animal(int code) {
    return AnimalMgr::getInstance().getItem(code);
}

/// What gives these animals back the values that they have now.
std::function<void()> undoFor(const std::vector<int>& codes) {
    // Whole records are copied, because the live ones are changed right after this and the closure
    // may run much later.
    std::vector<MyAnimalData> before;
    for (const int code : codes)
        before.push_back(animal(code));
    return [before] {
        for (const MyAnimalData& record : before)
            animal(record.code()).setValues(record.values());
    };
}

void releaseAnimals(const std::vector<int>& codes) {
    // Taken before the setters below, or it would remember the released state.
    auto undo = undoFor(codes);
    for (const int code : codes) {
        animal(code).setLevel(0);
        animal(code).setPos(0);
        animal(code).setArea(0);
    }
    ConnectMgr::getInstance().startConn(Request::ReleaseAnimal, {}, std::move(undo));
}

void buyAnimal(int code, int price) {
    auto undo = undoFor({code});
    // The level changes before the server has answered; the undo goes along with the request to
    // take it back.
    animal(code).setLevel(1);
    ConnectMgr::getInstance().startConn(Request::BuyAnimal, price, std::move(undo));
}

/// Whether the data is of the kind that the message reads.
bool fits(PopupId id, const PopupData& data) {
    switch (id) {
    case Attend:
    case AddSlot:
    case SellBaby:
    case Extend:
        return std::holds_alternative<int>(data);
    case ReleaseAnimal:
    case BuyAnimal: {
        const auto* codes = std::get_if<std::vector<int>>(&data);
        // A purchase needs an animal's code and its price, so {7, 30} fits and {7} does not. A
        // release takes one or two codes. An empty list fits neither, which lets the thumbnails
        // read the first number without asking.
        return codes && (codes->size() == 2 || (codes->size() == 1 && id == ReleaseAnimal));
    }
    case Notice:
    case Check:
        return std::holds_alternative<std::string>(data);
    // The other messages take any data: withdraw() runs it if it is a function, and otherwise it
    // is ignored.
    default:
        return true;
    }
}

} // namespace

PopMsg::PopMsg(SceneRoot& game, GameScreen& screen, AppShell& main)
    : Popup(STAGE.centre()), _game(game), _screen(screen), _main(main),
      _ok(addButton(_panel, {-160, 90}, Assets::getCommons(), "okBtn")),
      _loneOk(addButton(_panel, {-80, 90}, Assets::getCommons(), "okBtn_r")),
      _cancel(addButton(_panel, {5, 90}, Assets::getCommons(), "cancelBtn")),
      _text(_panel.addAt<TextField>(TEXT_AT, 290, 150, TEXT_STYLE)), _thumbnails(_panel.add<Sprite>()),
      _emblem(_panel.addAt<Image>(EMBLEM_AT)) {
    Image& board = _panel.add<Image>(Assets::getCommons().frame("chargeImage0000"));
    board.centrePivot();
    // The buttons, text and pictures of the initialiser list are already on the panel, so the
    // board must go to the back or it would cover them.
    _panel.setChildIndex(board, 0);
    _panel.addAt<Image>(HOSTS_AT, Assets::getCommons().frame("msgHosts0000"));
    _panel.addAt<Image>(RULE_AT, Assets::getCommons().frame("msgRule0000"));
    _thumbnails.touchable = false;
}

void PopMsg::init(PopupId id, PopupData data) {
    // A message with the wrong data would show or spend what nobody meant; its sender is at fault.
    if (!fits(id, data))
        return;
    if (!visible)
        return display({id, std::move(data)});
    // A message that is not vital gives way as if it had been cancelled. It is withdrawn first,
    // because withdraw() reads _shown and display() overwrites it. Entries that wait in the queue
    // stay there.
    if (findMessage(_shown.id).kind != Message::Kind::Vital) {
        withdraw();
        return display({id, std::move(data)});
    }

    // There is only one failed save to send again, however often it is reported.
    const bool asked = _shown.id == id || std::ranges::count(_queue, id, &Entry::id) > 0;
    // A second ConnResave is dropped while one is on show or waiting; any other id is queued even
    // when it repeats.
    if (id != ConnResave || !asked)
        _queue.push_back({id, std::move(data)});
}

void PopMsg::reinit(PopupId id, PopupData data) {
    if (!fits(id, data))
        return;
    if (visible)
        _queue.push_back({id, std::move(data)});
    else
        display({id, std::move(data)});
}

std::string_view PopMsg::shownName() const {
    return visible ? findMessage(_shown.id).name : "";
}

void PopMsg::display(Entry entry) {
    const Message& message = findMessage(entry.id);
    // From here on everything reads _shown, since the argument has been moved from.
    _shown = std::move(entry);
    grow(OPENING_TIME, Axes::Horizontal);
    playSound(C_WARN);

    TextStyle style = TEXT_STYLE;
    style.shrinkToFit = _shown.id == Notice || _shown.id == Check; // The server's words have any length.
    _text.setStyle(style);
    _text.setText(message.text(value()));
    _text.visible = false;
    // The text appears only when the 0.2 given to grow() is over.
    _whileShown += delayedCall(OPENING_TIME, [this] { _text.visible = true; });
    _emblem.visible = message.emblem != Message::Emblem::NoEmblem;
    // The enum's value is the index of the picture in the clip, so the two must keep the same
    // order. NoEmblem is ruled out before this.
    if (_emblem.visible)
        _emblem.setPicture(Assets::getCommons().clip("msgEmblem").at(static_cast<int>(message.emblem)));
    showThumbnails();
    // With thumbnails the text starts at -110 + 18 = -92. This must follow showThumbnails(),
    // because it asks whether any were added.
    _text.y = TEXT_AT.y + (_thumbnails.children().empty() ? 0 : TEXT_DROP);

    // A question shows OK and Cancel, and every other kind the lone OK in the middle. Both OK
    // buttons run confirm().
    _ok.visible = _cancel.visible = message.kind == Message::Kind::Question;
    _loneOk.visible = !_ok.visible;
    arm(_ok, [this] { confirm(); });
    arm(_loneOk, [this] { confirm(); });
    arm(_cancel, [this] { cancel(); });
}

void PopMsg::showThumbnails() {
    _thumbnails.removeChildren();
    if (_shown.id == ReleaseAnimal && numbers().size() > 1) {
        addThumbnail(numbers().at(0), {-100, -100});
        addThumbnail(numbers().at(1), {0, -100});
    } else if (_shown.id == ReleaseAnimal || _shown.id == BuyAnimal) {
        addThumbnail(numbers().at(0), {-50, -100});
    } else if (_shown.id == SellBaby) {
        const MyAnimalData& parent = animal(number());
        // Each category takes two codes. For category 3, happiness below HAPPY_FEMALE_BABY gives
        // 6, and from there up to just under twice that value gives 7.
        addThumbnail(parent.getCate() * 2 + parent.happy() / HAPPY_FEMALE_BABY, {-40, -90}, 0.8);
    }
}

void PopMsg::addThumbnail(int code, Point position, double scale) {
    _thumbnails.addAt<Image>(position, Assets::getAtlas().clip("thumbAnimal").at(code)).setScale(scale);
}

// The wording and the check of the rubies both take the price from here, so they cannot disagree.
// Extend holds a count, which is multiplied; BuyAnimal holds the price after the animal's code.
int PopMsg::rubyPrice() const {
    switch (_shown.id) {
    case BuyAnimal:
        return numbers().at(1);
    case Extend:
        return number() * RUBIES_PER_ZOO;
    default:
        return number();
    }
}

std::string PopMsg::value() const {
    switch (_shown.id) {
    case Attend:
        return std::to_string(number());
    case AddSlot:
    case BuyAnimal:
    case Extend:
        return std::to_string(rubyPrice());
    case SellBaby:
        return std::to_string(animal(number()).getBabyCost());
    case Notice:
    case Check: {
        std::string text = std::get<std::string>(_shown.data);
        // Only carriage returns go; the line feeds stay and still break the lines.
        std::erase(text, '\r');
        return text;
    }
    default:
        return "";
    }
}

void PopMsg::confirm() {
    ConnectMgr& server = ConnectMgr::getInstance();
    switch (_shown.id) {
    // These decide for themselves what becomes of the box.
    case VerErr:
        return server.linkMarket();
    case Check:
        return _main.metapsExitHandler();
    case Reset:
        // The data goes along as a copy, so that a function sent with the first question still
        // runs if the second one is cancelled.
        return display({ResetConfirm, _shown.data});
    case AddSlot:
        // The purchase runs before spendRubies() returns or not at all, so it may hold the local
        // server by reference.
        return spendRubies([&] { server.startConn(Request::AddSlot); });
    case BuyAnimal:
        return spendRubies([&] { buyAnimal(numbers().at(0), rubyPrice()); });
    case Extend:
        return spendRubies([&] { server.startConn(Request::Extend, rubyPrice()); });

    case NonSpecial:
    case ConnErr:
    case EndCharge:
    case Attend:
        playSound(C_CLICK);
        break;
    case ResetConfirm:
        server.startConn(Request::Init);
        _game.hidePopup(Option);
        break;
    case LinkCharge:
        _game.showPopup(Gold);
        break;
    case LinkRubyCharge:
        _game.showPopup(Ruby);
        break;
    case ConnResave:
        server.resendSave();
        break;
    case ReleaseAnimal:
        releaseAnimals(numbers());
        break;
    case SellBaby:
        _screen.updatePopCage(animal(number()));
        break;
    default:
        break;
    }
    destroy();
}

void PopMsg::spendRubies(const std::function<void()>& purchase) {
    // Rubies equal to the price are enough. With fewer, the offer takes the question's place in
    // the same box and nothing is bought.
    if (_screen.economy().getRuby() < rubyPrice())
        return display({LinkRubyCharge, {}});
    // Must come before destroy(), which may put the next entry into _shown while the purchase
    // still needs its numbers.
    purchase();
    destroy();
}

void PopMsg::cancel() {
    playSound(C_CLICK);
    // Must come before destroy() too, or the function of the next entry could be run instead of
    // this one's.
    withdraw();
    destroy();
}

void PopMsg::withdraw() const {
    if (const auto* putBack = std::get_if<std::function<void()>>(&_shown.data))
        (*putBack)();
}

void PopMsg::destroy() {
    dismiss();
    if (_queue.empty())
        return;
    // Taken out of the queue before it is shown, so that it cannot come up twice.
    Entry next = std::move(_queue.front());
    _queue.pop_front();
    display(std::move(next));
}

} // namespace pimsy
