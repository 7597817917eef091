/*
 * Builds the JSON body for a failed request, with errcode "FALSE" and the message.
 */
#include "server/Exchange.h"

#include "core/Json.h"

#include <nlohmann/json.hpp>

namespace pimsy::server {

Reply errorReply(int status, const std::string& message) {
    return {status, writeJson({{"info", {{"errcode", "FALSE"}, {"message", message}}}})};
}

} // namespace pimsy::server
