/*
 * Keeps calls in the order they were recorded, to be searched by kind or taken all at once.
 */
#include "drive/recorded/CallLog.h"

#include <algorithm>
#include <utility>

namespace pimsy {

void CallLog::record(std::string kind, std::map<std::string, std::string> details) {
    _calls.push_back({std::move(kind), std::move(details)});
}

std::vector<std::string> CallLog::values(const std::string& kind, const std::string& detail) const {
    std::vector<std::string> found;
    // Each call of this kind must carry the detail, because `at` throws std::out_of_range for a
    // missing key.
    for (const Call& call : _calls)
        if (call.kind == kind)
            found.push_back(call.details.at(detail));
    return found;
}

int CallLog::count(const std::string& kind) const {
    return static_cast<int>(std::ranges::count(_calls, kind, &Call::kind));
}

std::vector<Call> CallLog::take() {
    return std::exchange(_calls, {});
}

} // namespace pimsy
