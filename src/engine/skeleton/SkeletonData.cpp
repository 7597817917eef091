/*
 * Converts skeleton data to and from JSON with two recursive templates that branch alike. A type
 * with a fieldsOf overload is a record, one with emplace_back is a list, and the rest, strings
 * included, is left to the JSON library. Arrays carry no field names, so changing the order in
 * fieldsOf makes data written earlier unreadable or wrong.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <tuple>

// Each record is written as a plain array of its fields, in the order that `fieldsOf` gives.

namespace pimsy {

namespace {

auto fieldsOf(Point& point) {
    return std::tie(point.x, point.y);
}

// A linear key at 0.5 with value 10 becomes [0.5,10.0,1]. Enums are stored as numbers, so the
// order of their values is part of the format.
auto fieldsOf(TrackKey& key) {
    return std::tie(key.time, key.value, key.curve);
}

auto fieldsOf(AnimationData::Channel& channel) {
    return std::tie(channel.bone, channel.property, channel.track);
}

auto fieldsOf(AnimationData& animation) {
    return std::tie(animation.name, animation.duration, animation.fade, animation.loop, animation.fromBehind,
                    animation.channels);
}

auto fieldsOf(LookData& look) {
    return std::tie(look.name, look.front, look.back);
}

auto fieldsOf(BoneData& bone) {
    return std::tie(bone.name, bone.parent, bone.pivot, bone.offset, bone.hidden, bone.fixed, bone.looks);
}

auto fieldsOf(ArmatureData& armature) {
    return std::tie(armature.name, armature.origin, armature.bones, armature.backOrder, armature.animations);
}

auto fieldsOf(SkeletonData& data) {
    return std::tie(data.tracks, data.armatures);
}

template <typename Value>
void read(const nlohmann::json& json, Value& value) {
    std::size_t next = 0;
    if constexpr (requires { fieldsOf(value); }) {
        // The comma fold runs from left to right, which keeps the index in step with the fields. A
        // missing element throws.
        std::apply([&](auto&... field) { (read(json.at(next++), field), ...); }, fieldsOf(value));
    } else if constexpr (requires { value.emplace_back(); }) {
        value.resize(json.size());
        for (auto& item : value)
            read(json.at(next++), item);
    } else {
        json.get_to(value);
    }
}

template <typename Value>
nlohmann::json write(Value& value) {
    nlohmann::json json = nlohmann::json::array();
    if constexpr (requires { fieldsOf(value); }) {
        std::apply([&](auto&... field) { (json.push_back(write(field)), ...); }, fieldsOf(value));
    } else if constexpr (requires { value.emplace_back(); }) {
        for (auto& item : value)
            json.push_back(write(item));
    } else {
        // Replaces the empty array made above, so a plain value is not wrapped in one.
        json = value;
    }
    return json;
}

} // namespace

SkeletonData SkeletonData::parse(std::string_view json) {
    SkeletonData data;
    read(nlohmann::json::parse(json), data);
    return data;
}

std::string SkeletonData::toJson() const {
    // fieldsOf binds to fields that can be changed, so writing needs a copy that is not const.
    SkeletonData copy = *this;
    return write(copy).dump();
}

} // namespace pimsy
