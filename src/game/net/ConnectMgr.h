#pragma once

#include "core/Signal.h"
#include "core/SingleInstance.h"
#include "game/net/ConnectListeners.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <variant>

namespace pimsy {

class AppShell;
class MyAnimalData;
class SceneRoot;

/// The one client of the game server and the portal.
class ConnectMgr : public SingleInstance<ConnectMgr> {
public:
    using Argument = std::variant<std::monostate, int, std::string>;

    /// The version check's good answer, its `result`: the start-up configuration.
    Signal<const nlohmann::json&> configured;

    /// The whole answer to a ranking request.
    Signal<const nlohmann::json&> rankAnswered;

    /// A typed request has failed, and its message is on show.
    Signal<Request> failed;

    void setGame(SceneRoot& game, AppShell& main, ZooListener& inGame);

    /// `undo` runs if the request fails, to put back what the caller changed before sending it.
    void startConn(Request type, Argument extra = {}, std::function<void()> undo = {});

    /// Sends the save that failed again, exactly as it was.
    void resendSave();
    void connCharge(int offer);
    void chkFriendPresent();
    void chkVersion(TitleListener& intro);
    void connAdIxo(std::string_view flag, std::string_view package, int rewardType, int rewardCode);

    void linkBoard();
    void linkMoreGames();
    void linkMarket();

    /// Before the app ends: waits up to 2 s for a save in flight.
    void finishSave();

    [[nodiscard]] bool getSaveFlag() const;
    [[nodiscard]] const std::string& getCustno() const;
    [[nodiscard]] const std::string& getNick() const;
    [[nodiscard]] bool getAttend() const;
    void setAttend(bool attend);
    [[nodiscard]] const MyAnimalData* getRandAnimal() const;

    /// 0 for a new animal, 1 for a raised level, -1 for one at the top level.
    [[nodiscard]] int getAnimalLvType() const;
    [[nodiscard]] const std::string& boardOpen() const;
};

} // namespace pimsy
