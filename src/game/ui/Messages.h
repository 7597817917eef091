#pragma once

#include "game/events/PopupId.h"
#include "game/util/Language.h"

namespace pimsy {

/// One entry of the message box's catalogue.
struct Message {
    enum class Kind {
        Note,     ///< One button.
        Question, ///< OK and Cancel.
        Vital,    ///< One button, and it must be answered: later messages wait instead of replacing it.
    };

    /// The frames of "msgEmblem". Thumbnails and the server's long texts leave no room for one.
    enum class Emblem { Gem, Coin, Paw, Map, Warning, NoEmblem };

    PopupId id;
    std::string_view name;
    Kind kind;
    Emblem emblem;
    Localized wording; ///< "{}" stands for the message's value.

    [[nodiscard]] std::string text(std::string_view value) const;
};

/// Throws for an id that has a panel of its own.
[[nodiscard]] const Message& findMessage(PopupId id);

} // namespace pimsy
