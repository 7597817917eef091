/*
 * Runs one HTTP request against a timer and reports whichever ends first. `_done` marks the
 * channel as busy, and its shared pointer also tells a current answer from an abandoned one.
 */
#include "game/net/RequestChannel.h"

#include "core/Numbers.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

#include <utility>

namespace pimsy {

HttpRequest envelopePost(std::string url, std::string envelope) {
    return {.url = std::move(url),
            .query = {{"ran", plainDecimal(sideRng().next())}},
            .form = {{"myObject", std::move(envelope)}}};
}

void RequestChannel::send(HttpRequest request, Http::Completion done) {
    _request.detach();
    _done = std::make_shared<Http::Completion>(std::move(done));
    _request = platform().http.send(std::move(request),
                                    [this, wanted = std::weak_ptr(_done)](const HttpResult& result) {
                                        // A later `send` or `finish` replaces or drops `_done`,
                                        // which expires this weak pointer, so the old answer goes
                                        // nowhere.
                                        if (!wanted.expired())
                                            complete(result);
                                    });
    _timer = delayedCall(DEFAULT_TIMEOUT, [this] {
        _request.reset();
        complete({.error = "no answer in time"});
    });
}

void RequestChannel::finish(double seconds) {
    _done.reset();
    _timer.reset();
    platform().http.finish(_request, seconds);
}

void RequestChannel::complete(const HttpResult& result) {
    _timer.reset();
    // Emptied before the call, so that `done` finds the channel free and may send the next request
    // itself.
    const auto done = std::exchange(_done, nullptr);
    (*done)(result);
}

} // namespace pimsy
