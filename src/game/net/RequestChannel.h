#pragma once

#include "core/Handle.h"
#include "platform/Http.h"

#include <memory>

namespace pimsy {

/// The wire form of an envelope: one posted field, and a random number in the address against caches.
[[nodiscard]] HttpRequest envelopePost(std::string url, std::string envelope);

/// Carries one request at a time, and gives each 10 s.
class RequestChannel {
public:
    static constexpr double DEFAULT_TIMEOUT = 10;

    /// Abandons the request in flight: it finishes on the wire, and its result is ignored.
    /// `done` gets the answer or the failure, with the channel free again. A time-out cancels the request.
    void send(HttpRequest request, Http::Completion done);

    [[nodiscard]] bool busy() const { return _done != nullptr; }

    /// For the app's last moments: blocks until the request in flight is over, and ignores its result.
    void finish(double seconds);

private:
    void complete(const HttpResult& result);

    std::shared_ptr<Http::Completion> _done;
    Handle _request;
    Handle _timer;
};

} // namespace pimsy
