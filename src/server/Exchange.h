#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace pimsy::server {

enum Status : int {
    OK = 200,
    BAD_REQUEST = 400,
    NOT_FOUND = 404,
    CONFLICT = 409, ///< Well formed, but the account cannot afford it or has it already.
    TOO_LARGE = 413,
    FAILED = 500,
};

struct Request {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string path;                          ///< Without the secret prefix and the query.
    std::map<std::string, std::string> fields; ///< The form's fields and files, by name.
    std::string origin;                        ///< The server's address as the client knows it.
};

struct Reply {
    int status = OK;
    std::string body;
    std::string contentType = "application/json";
};

/// Thrown for a request that will not be carried out.
struct Refusal : std::runtime_error {
    Refusal(Status why, const std::string& message) : std::runtime_error(message), status(why) {}

    Status status;
};

/// The protocol's form of a refusal.
[[nodiscard]] Reply errorReply(int status, const std::string& message);

} // namespace pimsy::server
