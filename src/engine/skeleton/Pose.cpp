/*
 * Turns an animation's tracks into a list of pictures with their matrices. Starting and advancing
 * only change state; arrange does the work on demand: it samples the tracks, mixes in the pose
 * that is fading out, chains each bone to its parent and collects what shows. The list is kept
 * with the fade weight it was made for, so a change of look, time or animation must reset
 * _arrangedFor.
 */
#include "engine/skeleton/Pose.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pimsy {

namespace {

/// Ten steps of a tenth of a second add up to a hair less than one.
constexpr double TIME_TOLERANCE = 1e-9;

// Holds the first value before the first key and the last value after the last. When keys share a
// time, the later one in the track counts.
double valueAt(const Track& track, double time) {
    const auto next = std::ranges::upper_bound(track, time + TIME_TOLERANCE, {}, &TrackKey::time);
    if (next == track.begin())
        return next->value;
    const TrackKey& key = *std::prev(next);
    if (next == track.end() || key.curve == Curve::Step)
        return key.value;
    // The divisor cannot be zero, as the next key is later than the present time and this one is
    // not. From 10 at 0.2 to 30 at 0.6, time 0.3 gives t = 0.25: 15 when linear, 13.125 when
    // smooth.
    const double t = (time - key.time) / (next->time - key.time);
    return std::lerp(key.value, next->value, key.curve == Curve::Linear ? t : t * t * (3 - 2 * t));
}

} // namespace

Pose::Pose(const SkeletonData& set, const ArmatureData& armature) : _set(set), _armature(armature) {
    _bones.reserve(armature.bones.size());
    for (const BoneData& bone : armature.bones)
        _bones.push_back({bone.looks.empty() ? &bone.fixed : &bone.looks.front()});
    // A bone adds one part at most, so the list never has to grow.
    _parts.reserve(_bones.size());
}

void Pose::show(std::size_t bone, std::string_view look) {
    const LookData* found = findNamed(_armature.bones[bone].looks, look);
    if (!found)
        throw std::out_of_range(fmt::format(R"(The bone "{}" of "{}" has no look "{}")",
                                            _armature.bones[bone].name, _armature.name, look));
    _bones[bone].look = found;
    _arrangedFor.reset();
}

void Pose::play(std::string_view animation, std::optional<double> fade, double timeScale) {
    const AnimationData* found = findNamed(_armature.animations, animation);
    if (!found)
        throw std::out_of_range(
            fmt::format(R"(The armature "{}" has no animation "{}")", _armature.name, animation));

    // The first animation has nothing to fade from and starts at once, even when a fade is given.
    const double fadeSeconds = _animation ? fade.value_or(found->fade) : 0;
    if (fadeSeconds > 0) {
        // Must run before the animation and time change below. It uses the present weight, so a
        // fade that is interrupted goes on from the mix that was showing.
        sample(fadeProgress());
        for (BoneState& bone : _bones) {
            bone.fadingFrom = bone.values;
            // After a full turn the bone is where it began, and must not spin back.
            double& rotation = bone.fadingFrom[static_cast<std::size_t>(BoneProperty::Rotation)];
            // 350 degrees become -10, and 720 become 0.
            rotation = std::remainder(rotation, 360);
        }
    }
    _animation = found;
    _time = 0;
    _timeScale = timeScale;
    _fade = fadeSeconds;
    _faded = 0;
    _running = true;
    _arrangedFor.reset();
}

std::string_view Pose::animation() const {
    return _animation ? std::string_view(_animation->name) : std::string_view();
}

bool Pose::advance(double seconds) {
    // Counts even when the animation has stopped, so that a fade can still finish, and ignores the
    // time scale. No reset is needed for it, because a changed weight no longer matches the
    // arranged one.
    _faded += seconds;
    if (!_running || seconds <= 0)
        return false;
    _arrangedFor.reset();
    _time += seconds * _timeScale;
    if (_time + TIME_TOLERANCE < _animation->duration)
        return false;
    _running = _animation->loop;
    // A loop keeps what ran over: 1.25 seconds into a duration of 1 gives 0.25. The tolerance
    // makes a time just short of the end wrap to the start as well.
    _time = _running ? std::fmod(_time + TIME_TOLERANCE, _animation->duration) : _animation->duration;
    return !_running;
}

std::span<const Pose::Part> Pose::parts() const {
    return arrange(fadeProgress());
}

void Pose::sample(double weight) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // Each bone starts from rest, so a property without a channel does not keep its value from
        // an earlier animation.
        _bones[i].values = {0, 0, 0, 1, 1, _armature.bones[i].hidden ? 0.0 : 1.0};
        _bones[i].matrix.reset();
    }
    if (!_animation)
        return;
    // Keys run from 0 to 1, whatever the duration: half a second into two seconds is 0.25.
    const double time = _time / _animation->duration;
    for (const auto& [bone, property, track] : _animation->channels)
        _bones[bone].values[static_cast<std::size_t>(property)] = valueAt(_set.tracks[track], time);
    if (weight < 1)
        for (const BoneState& bone : _bones)
            for (std::size_t i = 0; i < BONE_PROPERTY_COUNT; ++i)
                bone.values[i] = std::lerp(bone.fadingFrom[i], bone.values[i], weight);
}

// Works out a parent when a child first needs it and keeps the result until the next sample, so
// parents need not come before their children.
const Matrix& Pose::matrixOf(std::size_t bone) const {
    const BoneState& state = _bones[bone];
    if (!state.matrix) {
        const BoneData& data = _armature.bones[bone];
        const auto& [x, y, degrees, scaleX, scaleY, alpha] = state.values;
        const Matrix outer = data.parent == NO_BONE
                                 ? Matrix{.tx = -_armature.origin.x, .ty = -_armature.origin.y}
                                 : matrixOf(data.parent);
        state.matrix = outer * Matrix::placing(data.pivot + Point{x, y}, {scaleX, scaleY},
                                               degrees * std::numbers::pi / 180, data.pivot);
    }
    return *state.matrix;
}

// Both public lists share this storage: asking for the settled parts during a fade overwrites the
// others, and the next request arranges them again.
std::span<const Pose::Part> Pose::arrange(double weight) const {
    if (_arrangedFor == weight)
        return _parts;
    sample(weight);
    const bool fromBehind = _animation && _animation->fromBehind;
    const bool reordered = fromBehind && !_armature.backOrder.empty();
    _parts.clear();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // A back order that is not empty needs an entry for each bone.
        const std::size_t bone = reordered ? _armature.backOrder[i] : i;
        const BoneState& state = _bones[bone];
        const int picture = fromBehind ? state.look->back : state.look->front;
        const double alpha = state.values[static_cast<std::size_t>(BoneProperty::Alpha)];
        const Point offset = _armature.bones[bone].offset;
        // Alpha is not inherited, so the children of a hidden bone can still show.
        if (picture != NO_PICTURE && alpha > 0)
            _parts.push_back(
                {picture, matrixOf(bone) * Matrix{.tx = offset.x, .ty = offset.y}, std::min(alpha, 1.0)});
    }
    _arrangedFor = weight;
    return _parts;
}

} // namespace pimsy
