/*
 * Sends requests to the game server and deals with their outcome. `startConn` makes the changes
 * that go with a request, writes the envelope and passes it to `postTyped`, which sets the overlay
 * and prepares both outcomes; `post` puts it on the channel and `conclude` picks the outcome.
 * `setGame` has to come first, as the requests use the pointers and the customer that it sets. An
 * answer may start the next request from within `apply`, so the order of steps around that call
 * matters.
 */
#include "game/net/ConnectMgr.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/Engine.h"
#include "game/events/SceneRoot.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/FriendMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/net/AnswerFlaws.h"
#include "game/util/AppInfo.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr const char* ACTION_PATH = "/android/zoo/item_action_v1.1.php";
constexpr const char* INVITE_PATH = "/android/zoo/friend_invite.php";
constexpr double QUIT_WAIT_SECONDS = 2;

/// Devices that give no id of their own would otherwise all share one account.
void replaceUselessDeviceId() {
    constexpr std::array USELESS{"", "0", "null", "undefined"};
    constexpr std::size_t DIGITS = 16;
    if (std::ranges::find(USELESS, AppInfo::DEVICE_ID) == USELESS.end())
        return;
    // A draw of 0.25 gives "none25". Without a point in the text, `find` plus 1 wraps to 0 and the
    // text is used from its start.
    const std::string fraction = plainDecimal(sideRng().next());
    AppInfo::DEVICE_ID = "none" + fraction.substr(fraction.find('.') + 1, DIGITS);
}

} // namespace

void ConnectMgr::setGame(SceneRoot& game, AppShell& main, ZooListener& inGame) {
    _game = &game;
    _main = &main;
    _inGame = &inGame;
    _customer = Customer::read();
}

void ConnectMgr::startConn(Request type, Argument extra, std::function<void()> undo) {
    // Several counts asked for in the meantime become one, which `post` sends after the current
    // request.
    if (type == Request::RubyInfo && _channel.busy()) {
        _rubyInfoWaits = true;
        return;
    }
    // This comes before the envelope is written, which must hold the new nickname, and it may wrap
    // `undo`.
    prepare(type, extra, undo);
    const RequestKind& kind = kindOf(type);
    const Json info{{"flag", kind.flag}, {"ucode", type == Request::UState ? "" : _customer.custno}};
    postTyped(type, _envelope.write(info, kind.values({extra, _customer, _inGame->economy()})),
              numberOf(extra), std::move(undo));
}

void ConnectMgr::resendSave() {
    // The text is taken out, so it is sent once; another failure puts it back.
    if (!_failedSave.empty())
        postTyped(Request::Save, std::exchange(_failedSave, ""), 0, {});
}

void ConnectMgr::chkFriendPresent() {
    // Set before sending, so a later call does not repeat the request even if it failed.
    if (std::exchange(_inviteSent, true))
        return;
    _saveFlag = false;
    _game->showLoading();
    std::vector<std::string> friends = FriendMgr::getInstance().getFriNumber();
    if (friends.empty())
        friends.emplace_back("1");
    _envelope.clearValue();
    post({.flag = "friend",
          .url = platform().hosts.game + INVITE_PATH,
          .envelope =
              _envelope.write({{"flag", "friend"}, {"ucode", _customer.custno}}, {{"friend", friends}}),
          .flaw = flaw::inReward,
          .answered = [this](const Json& answer) {
              // The reward is set as the new ruby count, not added to the old one; 0 changes
              // nothing.
              if (const int rubies = intAt(answer["result"], "reward"); rubies != 0)
                  _inGame->economy().setRuby(rubies);
              _game->hideLoading();
          }});
}

void ConnectMgr::finishSave() {
    // `_saving` stays set after a save has ended, so the channel must be busy as well.
    if (_saving && _channel.busy())
        _channel.finish(QUIT_WAIT_SECONDS);
}

/// What a request changes as it is sent.
void ConnectMgr::prepare(Request type, const Argument& extra, std::function<void()>& undo) {
    if (type == Request::UState) {
        replaceUselessDeviceId();
        rename(textOf(extra));
    } else if (type == Request::Init) {
        ItemMgr::getInstance().reset();
    } else if (type == Request::RandomAnimal) {
        _draw = {};
    } else if (type == Request::SetNick) {
        // The old nickname returns before the caller's own undo runs. The customer is written only
        // once the server has answered, so there is nothing to take back in storage.
        undo = [this, before = _customer.nick, callers = std::move(undo)] {
            rename(before);
            if (callers)
                callers();
        };
        rename(textOf(extra));
    }
}

void ConnectMgr::rename(const std::string& nick) {
    _customer.nick = nick;
    FriendMgr::getInstance().setMyNick(nick);
}

void ConnectMgr::postTyped(Request type, std::string envelope, int zoo, std::function<void()> undo) {
    const RequestKind& kind = kindOf(type);
    // Whoever polls the flag waits for a save: a ruby count must neither pass for it nor hide it.
    const bool flagged = type != Request::RubyInfo;
    if (flagged && type != Request::Gold)
        _saveFlag = false;
    if (kind.overlay == Overlay::Shown)
        _game->showLoading();
    else
        _game->hideLoading();

    const auto answered = [=, this](const Json& answer) {
        // The flag and the overlay are settled before `apply`: a request started there may clear
        // the one and show the other again, for its own answer.
        _saveFlag |= flagged;
        _game->hideLoading();
        apply(type, answer, zoo);
    };
    // The envelope is copied here, before it is moved into the posting below, so that a failed
    // save can be sent again unchanged.
    const auto notAnswered = [=, this] {
        if (undo)
            undo();
        if (type == Request::Save)
            _failedSave = envelope;
        _game->showPopup(type == Request::Save ? PopupId::ConnResave : PopupId::ConnErr);
        failed.emit(type);
    };
    post({kind.flag, platform().hosts.game + ACTION_PATH, std::move(envelope), kind.flaw, answered,
          notAnswered});
}

void ConnectMgr::post(Posting posting) {
    _saving = posting.flag == kindOf(Request::Save).flag;
    HttpRequest request = envelopePost(posting.url, posting.envelope);
    _channel.send(std::move(request), [this, sent = std::move(posting)](const HttpResult& result) {
        conclude(sent, result);
        // If `conclude` has started a follow-up and the channel is busy again, `startConn` leaves
        // the count waiting once more.
        if (std::exchange(_rubyInfoWaits, false))
            startConn(Request::RubyInfo);
    });
}

void ConnectMgr::conclude(const Posting& posting, const HttpResult& result) {
    const Json answer = parseJson(result.body);
    // The order matters: a check reads `result` and must only be given an object that has one.
    const std::string cause = !result.ok                   ? result.error
                              : !answer.is_object()        ? "the answer is not a JSON object"
                              : !answer.contains("result") ? "the answer has no result"
                                                           : posting.flaw(answer);
    if (result.ok && cause.empty())
        return posting.answered(answer);
    logLine(fmt::format("request \"{}\" failed: {}", posting.flag, cause));
    _game->hideLoading();
    // A posting without a failure handler of its own gets the general error popup.
    if (posting.failed)
        posting.failed();
    else
        _game->showPopup(PopupId::ConnErr);
}

} // namespace pimsy
