#pragma once

namespace pimsy {

class Economy;

/// The typed requests of the game server.
enum class Request {
    RubyInfo,
    UState, ///< With the nickname.
    Init,
    Attend,
    Load,    ///< With the zoo's index.
    Save,    ///< With the day's gold.
    SSave,   ///< The save that ends the shop phase.
    SetNick, ///< With the nickname.
    ReleaseAnimal,
    AddSlot,
    BuyAnimal,    ///< With the price in rubies.
    RandomAnimal, ///< With "G" for gold or "R" for rubies.
    Extend,       ///< With the price in rubies.
    UserUpdt,
    Evt,
    Week,
    Total,
    Friend,
    Gold, ///< Sent by `connCharge`.
};

/// The counts in the answer to a purchase. Only those that its request type reads are set.
struct Receipt {
    int ruby = 0;
    int gold = 0;
    int volume = 0;
    int extend = 0;
};

/// The game screen, as the server client sees it.
class ZooListener {
public:
    virtual ~ZooListener() = default;

    [[nodiscard]] virtual Economy& economy() = 0;
    virtual void completeConn(Request type, const Receipt& result) = 0;
    virtual void endShop() = 0;
};

/// The title screen, as the server client sees it.
class TitleListener {
public:
    virtual ~TitleListener() = default;

    /// The start-up requests are through.
    virtual void initEvent() = 0;
};

} // namespace pimsy
