/*
 * Runs HTTP requests in the background and reports their results on the caller's own thread. send
 * pairs a Transfer with its future and gives the Transfer to the network thread, which fulfils the
 * future; deliver polls the futures and calls the completions. finish and awaitNew block for a
 * limited time, but awaitNew only waits, so its results still need a deliver.
 */
#include "desktop/net/CurlHttp.h"

#include "desktop/net/NetworkThread.h"

#include <utility>

namespace pimsy {
namespace {

using namespace std::chrono_literals;

auto deadlineIn(double seconds) {
    return std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
}

} // namespace

struct CurlHttp::Request : Activity {
    std::shared_ptr<Transfer> transfer;
    std::future<HttpResult> result;
    Completion done;
    bool awaited = false;
};

CurlHttp::CurlHttp(std::string trustedCertificates)
    : _trustedCertificates(std::move(trustedCertificates)), _network(std::make_unique<NetworkThread>()) {}

CurlHttp::~CurlHttp() = default;

Handle CurlHttp::send(HttpRequest request, Completion done) {
    const auto& sent = _requests.emplace_back(std::make_shared<Request>());
    sent->transfer = std::make_shared<Transfer>(request, _trustedCertificates);
    sent->result = sent->transfer->result();
    sent->done = std::move(done);
    _network->start(sent->transfer);
    return Handle(sent);
}

void CurlHttp::deliver() {
    // A copy, because a completion may send the next request.
    for (const auto& request : std::vector(_requests)) {
        if (!request->ended && request->result.wait_for(0s) != std::future_status::ready)
            continue;
        // The removal and the ended mark both come before the completion, so it may call send or
        // deliver without this request being handed over twice.
        std::erase(_requests, request);
        if (std::exchange(request->ended, true))
            _network->cancel(*request->transfer);
        else
            request->done(request->result.get());
    }
}

void CurlHttp::finish(const Handle& request, double seconds) {
    for (const auto deadline = deadlineIn(seconds); request.active() && deadlineIn(0) < deadline; deliver())
        std::this_thread::sleep_for(1ms);
}

void CurlHttp::awaitNew(double seconds) {
    const auto deadline = deadlineIn(seconds);
    // All requests share one deadline: with 2 seconds, a first that takes 1.5 leaves 0.5 to the
    // second.
    for (const auto& request : _requests)
        if (!std::exchange(request->awaited, true) && !request->ended)
            request->result.wait_until(deadline);
}

} // namespace pimsy
