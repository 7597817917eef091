#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace pimsy {

/// What the scene root can open. A comment names the data that goes with the id.
enum class PopupId {
    // Panels of their own.
    Rank,
    Howto,
    Option,
    Gold,
    Ruby,

    // Messages of the message box.
    NonSpecial,
    ConnErr,
    VerErr,       ///< Text: the server's version.
    Reset,        ///< Action: puts the nickname field back if the question is cancelled or replaced.
    ResetConfirm, ///< As `Reset`.
    LinkCharge,
    LinkRubyCharge,
    ConnResave,
    EndCharge,
    Attend,  ///< Number: the rubies given.
    AddSlot, ///< Number: the present slots, which is also the price.
    MaxSlot,
    FullSlot,
    ReleaseAnimal, ///< Numbers: one or two animal codes.
    BuyAnimal,     ///< Numbers: the missing partner's code, and the price in rubies.
    SellBaby,      ///< Number: the code of the cage's first animal.
    NoBaby,
    Extend, ///< Number: 1 for the second zoo, 2 for the third.
    SecondExtend,
    Notice, ///< Text: the event's `desc`.
    Check,  ///< As `Notice`.
};

using PopupData = std::variant<std::monostate, int, std::vector<int>, std::string, std::function<void()>>;

} // namespace pimsy
