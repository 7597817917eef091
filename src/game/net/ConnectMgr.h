#pragma once

#include "core/Json.h"
#include "core/Signal.h"
#include "core/SingleInstance.h"
#include "game/net/ConnectListeners.h"
#include "game/net/Customer.h"
#include "game/net/RequestChannel.h"
#include "game/net/RequestEnvelope.h"
#include "game/net/RequestTable.h"

#include <string>

namespace pimsy {

class AppShell;
class MyAnimalData;
class SceneRoot;

/// The one client of the game server and the portal. Its requests share one envelope and one channel.
///
/// A request fails on a network error, a time-out, or an answer that lacks what its type reads. Nothing of
/// the answer is then applied, the player gets a message, and the cause goes to standard error.
class ConnectMgr : public SingleInstance<ConnectMgr> {
public:
    using Argument = RequestArgument;

    /// The version check's good answer, its `result`: the start-up configuration.
    Signal<const Json&> configured;

    /// The whole answer to a ranking request.
    Signal<const Json&> rankAnswered;

    /// A typed request has failed, and its message is on show.
    Signal<Request> failed;

    /// Comes before any request. Reads the customer file.
    void setGame(SceneRoot& game, AppShell& main, ZooListener& inGame);

    /// Abandons the request in flight; only `RubyInfo` waits until the channel is free instead.
    /// `undo` runs if the request fails, to put back what the caller changed before sending it.
    void startConn(Request type, Argument extra = {}, std::function<void()> undo = {});

    /// Sends the save that failed again, exactly as it was.
    void resendSave();

    /// Exchanges rubies for gold at offer 1 to 6.
    void connCharge(int offer) { startConn(Request::Gold, offer); }

    /// Asks for the friends' reward, once a run.
    void chkFriendPresent();

    /// Begins the start-up requests, which end in the title's `initEvent`.
    void chkVersion(TitleListener& intro);

    /// One line of the promotion log, beside the channel.
    void connAdIxo(std::string_view flag, std::string_view package, int rewardType, int rewardCode);

    void linkBoard();
    void linkMoreGames();

    /// Opens the store page, and quits a second later.
    void linkMarket();

    /// Before the app ends: waits up to 2 s for a save in flight.
    void finishSave();

    /// False from the sending of a typed request until one is answered. `RubyInfo` has no part in it.
    [[nodiscard]] bool getSaveFlag() const { return _saveFlag; }
    [[nodiscard]] const std::string& getCustno() const { return _customer.custno; }
    [[nodiscard]] const std::string& getNick() const { return _customer.nick; }
    [[nodiscard]] bool getAttend() const { return _attend; }
    void setAttend(bool attend) { _attend = attend; }

    /// None until the last draw has been answered.
    [[nodiscard]] const MyAnimalData* getRandAnimal() const { return _draw.animal; }

    /// 0 for a new animal, 1 for a raised level, -1 for one at the top level.
    [[nodiscard]] int getAnimalLvType() const { return _draw.outcome; }
    [[nodiscard]] const std::string& boardOpen() const { return _boardOpen; }

private:
    /// One request on the channel, and what becomes of it.
    struct Posting {
        std::string_view flag;
        std::string url;
        std::string envelope;
        std::string (*flaw)(const Json& answer);
        std::function<void(const Json& answer)> answered;
        std::function<void()> failed = {}; ///< In place of the usual message.
    };

    struct Draw {
        const MyAnimalData* animal = nullptr;
        int outcome = -1;
    };

    // Sending: ConnectMgr.cpp.
    void prepare(Request type, const Argument& extra, std::function<void()>& undo);
    void rename(const std::string& nick);
    void postTyped(Request type, std::string envelope, int zoo, std::function<void()> undo);
    void post(Posting posting);
    void conclude(const Posting& posting, const HttpResult& result);

    // The typed requests' answers: ConnectAnswers.cpp.
    void apply(Request type, const Json& answer, int zoo);
    void applyAccount(const Json& answer);
    void applyEvents(const Json& answer);
    void applyLoad(const Json& result, int zoo);
    void applyDraw(const Json& result);
    void applyExchange(const Json& result);
    void openTitle();

    // The portal: ConnectPortal.cpp.
    void applyConfiguration(const Json& result);

    SceneRoot* _game = nullptr;
    AppShell* _main = nullptr;
    ZooListener* _inGame = nullptr;
    TitleListener* _intro = nullptr;

    RequestEnvelope _envelope;
    RequestChannel _channel;
    Customer _customer;
    Draw _draw;
    std::string _failedSave;
    std::string _boardUrl;
    std::string _boardOpen;
    bool _saveFlag = false;
    bool _saving = false; ///< The channel's last request was a save.
    bool _rubyInfoWaits = false;
    bool _attend = false;
    bool _inviteSent = false;
    Handles _logLines;
    Handle _quit;
};

} // namespace pimsy
