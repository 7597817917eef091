/*
 * Checks an answer for the fields that its handler goes on to read, and gives the reason for
 * refusing it as a text. `ConnectMgr::conclude` runs the check that belongs to the request and
 * treats a non-empty text as a failure, so nothing of a flawed answer is applied. It has made sure
 * by then that the answer is an object with a `result`, which the plain `answer["result"]` relies
 * on.
 */
#include "game/net/AnswerFlaws.h"

#include "game/manager/holdings/AnimalData.h"
#include "game/net/Customer.h"
#include "game/net/SaveKeys.h"

#include <nlohmann/json.hpp>

namespace pimsy::flaw {
namespace {

// Names the first key that fails, in the order given.
std::string missingNumber(const Json& answer, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (!numberAt(answer["result"], key))
            return std::string(key) + " is not a number";
    return "";
}

} // namespace

std::string none(const Json&) {
    return "";
}

std::string inRubyCount(const Json& answer) {
    return missingNumber(answer, {"ruby"});
}

std::string inAccount(const Json& answer) {
    const auto state = numberAt(answer["result"], "user_state");
    const std::string custno = textAt(member(answer, "info"), "ucode").value_or("");
    // The number is needed only for the two states in which it gets stored. A missing `user_state`
    // equals neither and is reported below.
    if ((state == 0 || state == 1) && !Customer::isNumber(custno))
        return "ucode is not a customer number";
    return missingNumber(answer, {"user_state"});
}

std::string inLoad(const Json& answer) {
    // An absent save string means a new player. One of the wrong type must not, or the next save would write
    // the starter zoo over the real one.
    const auto unreadable = [&result = answer["result"]](const char* key) {
        return !member(result, key).is_null() && !textAt(result, key);
    };
    if (unreadable("animal") || std::ranges::any_of(ITEM_KEYS, unreadable) ||
        std::ranges::any_of(GARBAGE_KEYS, unreadable))
        return "a save string is not a text";
    return missingNumber(answer, {"level", "exp", "gold", "ruby", "best", "volume", "extend"});
}

std::string inSlot(const Json& answer) {
    return missingNumber(answer, {"ruby", "volume"});
}

std::string inDraw(const Json& answer) {
    // A missing grade becomes 0 and so fails the range check too.
    const double grade = numberAt(answer["result"], "rand").value_or(0);
    return grade < 1 || grade > MAX_GRADE ? "rand is not a grade" : missingNumber(answer, {"ruby", "gold"});
}

std::string inExtension(const Json& answer) {
    return missingNumber(answer, {"ruby", "extend"});
}

std::string inEvents(const Json& answer) {
    if (!numberAt(member(answer, "info"), "svrtime"))
        return "svrtime is not a number";
    // Null or `{}` passes as a list without events, since looping over it does nothing.
    return answer["result"].is_array() || answer["result"].empty() ? "" : "result is not a list";
}

std::string inRanking(const Json& answer) {
    return member(answer["result"], "rank").is_array() ? "" : "rank is not a list";
}

std::string inExchange(const Json& answer) {
    return missingNumber(answer, {"ruby", "gold"});
}

std::string inReward(const Json& answer) {
    return missingNumber(answer, {"reward"});
}

std::string inConfiguration(const Json& answer) {
    return answer["result"].is_object() ? "" : "result is not an object";
}

} // namespace pimsy::flaw
