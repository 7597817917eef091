/*
 * Turns an HttpRequest into a configured libcurl handle, and its outcome into an HttpResult. The
 * constructor sets the address, the limits and the body; while the transfer runs, libcurl passes
 * each piece of the answer to receive, which gathers them in _body. conclude then fulfils the
 * promise behind result() with that body or an error, and may run only once, since a promise takes
 * one value.
 */
#include "desktop/net/Transfer.h"

#include "core/Text.h"
#include "core/Version.h"
#include "desktop/net/CurlHttp.h"
#include "desktop/net/Url.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

/// The game's own time-outs are shorter; this one ends the requests that nobody waits for.
constexpr long LONGEST_SECONDS = 60;
constexpr long MOST_REDIRECTS = 5;

std::string urlEncoded(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const FormField& field : fields)
        pairs.push_back(percentEncode(field.name) + "=" + percentEncode(field.value));
    return join(pairs, "&");
}

// webHost gives none for other schemes and malformed text, and none equals no string, so these
// count as elsewhere.
bool isOnThisMachine(const std::string& url) {
    const auto host = webHost(url);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace

Transfer::Transfer(const HttpRequest& request, const std::string& trustedCertificates)
    : _headers(curl_slist_append(nullptr, "Expect:")), _easy(curl_easy_init()) {
    setAddress(request);
    set(CURLOPT_HTTPHEADER, _headers.get());
    set(CURLOPT_USERAGENT, fmt::format("Pimsyland/{}", appVersion()).c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, LONGEST_SECONDS);
    // On a kept connection that breaks, libcurl sends the request again, and a purchase would count twice.
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, &_body);
    if (!trustedCertificates.empty())
        set(CURLOPT_CAINFO, trustedCertificates.c_str());

    // Files call for a multipart body, which then carries the form fields too. A form alone goes
    // URL-encoded, and libcurl must copy it, as the string is gone after the call. With neither,
    // the request stays a GET.
    if (!request.files.empty())
        setMultipart(request);
    else if (!request.form.empty())
        set(CURLOPT_COPYPOSTFIELDS, urlEncoded(request.form).c_str());
}

// An address that starts with https: may be redirected only to https; an http one may go to
// either.
void Transfer::setAddress(const HttpRequest& request) {
    // A picture's name may hold blanks, which libcurl refuses in an address.
    std::string url = join(split(request.url, ' '), "%20");
    // An address that already has a query is extended: "/a?x=1" with y=2 becomes "/a?x=1&y=2".
    if (!request.query.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + urlEncoded(request.query);
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    if (isOnThisMachine(url))
        set(CURLOPT_PROXY, "");
}

void Transfer::setMultipart(const HttpRequest& request) {
    _parts.reset(curl_mime_init(easy()));
    const auto addPart = [this](const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_mime_addpart(_parts.get());
        curl_mime_name(part, name.c_str());
        // The length is passed along, so bytes with zeros among them go out whole.
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    };
    for (const FormField& field : request.form)
        addPart(field.name, field.value);
    for (const FilePart& file : request.files) {
        curl_mimepart* part = addPart(file.name, file.bytes);
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.contentType.c_str());
    }
    set(CURLOPT_MIMEPOST, _parts.get());
}

std::size_t Transfer::receive(const char* bytes, std::size_t, std::size_t count, void* body) {
    auto& received = *static_cast<std::string*>(body);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which conclude
    // reports as too large. Exactly 8,388,608 bytes still pass.
    if (received.size() + count > CurlHttp::LARGEST_ANSWER)
        return 0;
    received.append(bytes, count);
    return count;
}

// libcurl's detailed messages can quote the address, whose query may hold the device id.
void Transfer::conclude(CURLcode outcome) {
    // Stays 0 when no response came. The division below accepts 200 to 299, so a 304 is an error.
    long status = 0;
    curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    if (outcome == CURLE_WRITE_ERROR)
        _result.set_value({.error = "the answer is too large"});
    else if (outcome != CURLE_OK)
        _result.set_value({.error = curl_easy_strerror(outcome)});
    else if (status / 100 != 2)
        _result.set_value({.error = fmt::format("HTTP status {}", status)});
    else
        _result.set_value({.ok = true, .body = std::move(_body)});
}

} // namespace pimsy
