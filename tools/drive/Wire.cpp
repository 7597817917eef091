/*
 * Decides for each request whether it goes to the real client or is withheld here. Withheld
 * requests that have a result are completed by deliver(), so they too finish asynchronously.
 */
#include "drive/Wire.h"

#include <utility>

namespace pimsy {

Handle Wire::send(HttpRequest request, Completion done) {
    sent.emit(request);
    if (state == State::Silent)
        return withhold(std::nullopt, std::move(done));
    if (state == State::Down)
        return withhold(HttpResult{.error = "the line is cut"}, std::move(done));
    if (auto forged = forge ? forge(request) : std::nullopt)
        return withhold(std::move(forged), std::move(done));
    return _http.send(std::move(request), std::move(done));
}

Handle Wire::withhold(std::optional<HttpResult> result, Completion done) {
    const auto& request = _withheld.emplace_back(std::make_shared<Withheld>());
    request->result = std::move(result);
    request->done = std::move(done);
    request->framesLeft = lag;
    return Handle(request);
}

void Wire::deliver() {
    // Iterates over a copy, because a completion may send a new request and so grow the list.
    const auto due = _withheld;
    _http.awaitNew(patience);
    _http.deliver();
    // With a lag of 2 the third call answers. Marking it ended first keeps `done` from running
    // twice.
    for (const auto& request : due)
        if (request->result && request->framesLeft-- <= 0 && !std::exchange(request->ended, true))
            request->done(*request->result);
    std::erase_if(_withheld, [](const auto& request) { return request->ended; });
}

} // namespace pimsy
