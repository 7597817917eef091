#pragma once

#include "core/Json.h"

#include <memory>
#include <string>

namespace pimsy {

/// The `info` and `value` that every request of the channel sends. A key stays until it is written again, and
/// travels with all later requests.
class RequestEnvelope {
public:
    RequestEnvelope();
    ~RequestEnvelope();

    /// Writes the keys of both objects, and gives the whole envelope's text.
    [[nodiscard]] std::string write(const Json& info, const Json& value);

    void clearValue();
    void clear();

private:
    std::unique_ptr<Json> _json;
};

} // namespace pimsy
