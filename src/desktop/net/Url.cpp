/*
 * Takes an address apart with libcurl's own URL parser and gives its host if the scheme is http or
 * https.
 */
#include "desktop/net/Url.h"

#include "desktop/Owned.h"

#include <curl/curl.h>

namespace pimsy {
namespace {

std::optional<std::string> partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    // The text is copied before the temporary owner frees libcurl's buffer.
    return Owned<char, curl_free>(text).get();
}

} // namespace

std::optional<std::string> webHost(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    // Blanks are let through, but an address without a scheme fails here.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK)
        return std::nullopt;
    const auto scheme = partOf(parsed.get(), CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https" ? partOf(parsed.get(), CURLUPART_HOST) : std::nullopt;
}

} // namespace pimsy
