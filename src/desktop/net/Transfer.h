#pragma once

#include "desktop/Owned.h"
#include "platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <future>

namespace pimsy {

/// One request as libcurl carries it out. Once it is made, only the network thread touches it, but for
/// `cancelled`.
class Transfer {
public:
    Transfer(const HttpRequest& request, const std::string& trustedCertificates);
    Transfer(const Transfer&) = delete;

    [[nodiscard]] CURL* easy() const { return _easy.get(); }
    [[nodiscard]] std::future<HttpResult> result() { return _result.get_future(); }
    void conclude(CURLcode outcome);

    std::atomic<bool> cancelled = false;

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void setAddress(const HttpRequest& request);
    void setMultipart(const HttpRequest& request);
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* body);

    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<curl_mime, curl_mime_free> _parts;
    Owned<CURL, curl_easy_cleanup> _easy;
    std::string _body;
    std::promise<HttpResult> _result;
};

} // namespace pimsy
