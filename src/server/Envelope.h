#pragma once

#include "core/Json.h"
#include "server/Exchange.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <vector>

namespace pimsy::server {

/// The `info` and `value` of a request. A key is checked when it is asked for, and a bad one throws a
/// `Refusal`; so the keys that earlier requests left behind do no harm.
class Envelope {
public:
    explicit Envelope(const Request& request);

    [[nodiscard]] std::string flag() const;
    [[nodiscard]] std::string ucode() const;

    [[nodiscard]] int number(std::string_view key, int least = 0,
                             int most = std::numeric_limits<int>::max()) const;
    [[nodiscard]] std::string text(std::string_view key, std::size_t mostBytes) const;
    [[nodiscard]] std::vector<std::string> texts(std::string_view key) const;

private:
    Json _json;
};

/// A good answer with that `result`, and those keys in its `info`.
[[nodiscard]] Reply answer(Json result = Json::object(), const Json& info = Json::object());

} // namespace pimsy::server
