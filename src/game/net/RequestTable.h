#pragma once

#include "core/Json.h"
#include "game/net/ConnectListeners.h"

#include <string>
#include <variant>

namespace pimsy {

struct Customer;

/// The extra argument of a typed request.
using RequestArgument = std::variant<std::monostate, int, std::string>;

/// 0 or empty when the argument is of another kind.
[[nodiscard]] int numberOf(const RequestArgument& extra);
[[nodiscard]] std::string textOf(const RequestArgument& extra);

/// What a request's keys are made from, besides the managers.
struct RequestSource {
    const RequestArgument& extra;
    const Customer& customer;
    const Economy& economy;
};

enum class Overlay { Shown, None };

/// How one type of request goes out, and what its answer must hold.
struct RequestKind {
    Request type;
    std::string_view flag;

    /// The keys that it writes into the envelope's `value`.
    Json (*values)(const RequestSource& source);

    /// What is wrong with an answer that has a `result`; empty when it can be applied.
    std::string (*flaw)(const Json& answer);

    Overlay overlay = Overlay::Shown;
};

[[nodiscard]] const RequestKind& kindOf(Request type);

} // namespace pimsy
