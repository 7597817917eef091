/*
 * Merges new keys into one lasting JSON object and turns the whole of it into text for sending.
 */
#include "game/net/RequestEnvelope.h"

#include <nlohmann/json.hpp>

namespace pimsy {

RequestEnvelope::RequestEnvelope() : _json(std::make_unique<Json>()) {
    // `write` looks up both objects with `at`, which throws for a missing key.
    clear();
}

RequestEnvelope::~RequestEnvelope() = default;

std::string RequestEnvelope::write(const Json& info, const Json& value) {
    _json->at("info").update(info);
    _json->at("value").update(value);
    return writeJson(*_json);
}

void RequestEnvelope::clearValue() {
    _json->at("value").clear();
}

void RequestEnvelope::clear() {
    *_json = {{"info", Json::object()}, {"value", Json::object()}};
}

} // namespace pimsy
