#pragma once

#include "core/Signal.h"
#include "desktop/net/CurlHttp.h"

#include <optional>

namespace pimsy {

/// The line between the game and the real HTTP client, which a test can watch, cut or talk into.
class Wire final : public Http {
public:
    enum class State {
        Up,
        Down,   ///< New requests fail.
        Silent, ///< New requests are never answered.
    };

    explicit Wire(CurlHttp& http) : _http(http) {}

    Handle send(HttpRequest request, Completion done) override;
    void finish(const Handle& request, double seconds) override { _http.finish(request, seconds); }

    /// Gives the new requests their time, and hands over what has come.
    void deliver();

    State state = State::Up;

    /// In real seconds: how long a frame waits for a request, once.
    double patience = 1;

    /// While the line is up: a result to give in place of sending the request, or none to send it.
    std::function<std::optional<HttpResult>(const HttpRequest&)> forge;

    /// How many frames longer a forged result takes. `forge` may set it for each request.
    int lag = 0;

    Signal<const HttpRequest&> sent;

private:
    struct Withheld : Activity {
        std::optional<HttpResult> result;
        Completion done;
        int framesLeft = 0;
    };

    Handle withhold(std::optional<HttpResult> result, Completion done);

    CurlHttp& _http;
    std::vector<std::shared_ptr<Withheld>> _withheld;
};

} // namespace pimsy
