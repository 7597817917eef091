#pragma once

#include "platform/Http.h"

#include <memory>

namespace pimsy {

class NetworkThread;

/// HTTP and HTTPS, with certificates verified. Proxy settings never apply to this machine's own addresses.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t LARGEST_ANSWER = 8 << 20;

    /// `trustedCertificates` is a PEM file to use in place of the system's.
    explicit CurlHttp(std::string trustedCertificates = "");
    ~CurlHttp() override;

    Handle send(HttpRequest request, Completion done) override;
    void finish(const Handle& request, double seconds) override;

    /// Hands over the results that have come, in the order of their requests. Call it between frames.
    void deliver();

    /// Gives the requests that were sent since the last call this long to finish.
    void awaitNew(double seconds);

private:
    struct Request;

    std::string _trustedCertificates;
    std::unique_ptr<NetworkThread> _network;
    std::vector<std::shared_ptr<Request>> _requests;
};

} // namespace pimsy
