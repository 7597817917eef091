#pragma once

#include "core/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace pimsy {

struct FormField {
    std::string name;
    std::string value;

    friend bool operator==(const FormField&, const FormField&) = default;
};
using FormFields = std::vector<FormField>;

struct FilePart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

/// A GET; with `form`, a POST of those fields; with `files`, a multipart POST of the fields and then the
/// files.
struct HttpRequest {
    std::string url;
    FormFields query; ///< Encoded and appended to the address in this order.
    FormFields form;
    std::vector<FilePart> files;
};

struct HttpResult {
    bool ok = false;   ///< A whole answer came, with a 2xx status.
    std::string body;  ///< The answer, when ok.
    std::string error; ///< Otherwise the cause, fit for a debug line.
};

/// Requests run side by side. Their results are handed over between frames, never from inside `send`.
class Http {
public:
    using Completion = std::function<void(const HttpResult&)>;

    virtual ~Http() = default;

    /// Ending the handle cancels the request, and `done` is then never called.
    virtual Handle send(HttpRequest request, Completion done) = 0;

    /// Sends a request whose result nobody needs.
    void sendAndForget(HttpRequest request) {
        send(std::move(request), [](const HttpResult&) {}).detach();
    }

    /// Blocks until that request is over or the time is up, handing over results as they come.
    /// Only for the app's last moments.
    virtual void finish(const Handle& request, double seconds) = 0;
};

} // namespace pimsy
