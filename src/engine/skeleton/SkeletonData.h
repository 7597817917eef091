#pragma once

#include "core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

inline constexpr int NO_PICTURE = -1;
inline constexpr int NO_BONE = -1;

/// The way from one key to the next.
enum class Curve { Smooth, Linear, Step };

struct TrackKey {
    double time = 0; ///< From 0 to 1.
    double value = 0;
    Curve curve = Curve::Smooth;

    friend bool operator==(const TrackKey&, const TrackKey&) = default;
};

/// At least one key, in order of time.
using Track = std::vector<TrackKey>;

enum class BoneProperty { X, Y, Rotation, ScaleX, ScaleY, Alpha };
inline constexpr std::size_t BONE_PROPERTY_COUNT = 6;

struct AnimationData {
    /// One of the set's tracks, moving one property of one bone.
    struct Channel {
        int bone = 0;
        BoneProperty property = BoneProperty::X;
        int track = 0;
    };

    std::string name;
    double duration = 1;
    double fade = 0;
    bool loop = false;
    bool fromBehind = false;
    std::vector<Channel> channels;
};

/// Pictures are numbered by their place in the set's texture list.
struct LookData {
    std::string name;
    int front = NO_PICTURE;
    int back = NO_PICTURE;
};

struct BoneData {
    std::string name;
    int parent = NO_BONE;
    Point pivot;
    Point offset; ///< Moves the pictures, not the children.
    bool hidden = false;
    LookData fixed; ///< What a bone without looks shows.
    std::vector<LookData> looks;
};

struct ArmatureData {
    std::string name;
    Point origin;
    std::vector<BoneData> bones; ///< Back to front.
    std::vector<int> backOrder;  ///< The same for the view from behind; empty when it is no different.
    std::vector<AnimationData> animations;
};

/// What all figures of one skeleton set share. It knows nothing of textures, so that the baker can use it
/// too.
struct SkeletonData {
    std::vector<Track> tracks;
    std::vector<ArmatureData> armatures;

    /// Reads what `toJson` wrote.
    [[nodiscard]] static SkeletonData parse(std::string_view json);
    [[nodiscard]] std::string toJson() const;
};

/// The armature, bone, look or animation of that name in a list of them, or null.
template <typename List>
[[nodiscard]] auto* findNamed(List& list, std::string_view name) {
    for (auto& item : list)
        if (item.name == name)
            return &item;
    return static_cast<decltype(list.data())>(nullptr);
}

} // namespace pimsy
