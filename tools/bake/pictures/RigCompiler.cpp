/*
 * Turns a merged rig into an armature, refusing unknown keys, unknown parents and inconsistent
 * values. Compiler::compile() takes the bones first, checks their ancestry and then reads the
 * animations, whose channels refer to bones by index. Pictures and tracks go into the shared
 * figure set as they are met, and the armature keeps their indices. The checks throw without a
 * location; compile() adds the one that enter() set last, so enter() must come before the checks
 * it describes.
 */
#include "bake/pictures/RigCompiler.h"

#include "bake/pictures/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace pimsy::bake {

namespace {

using Words = std::vector<std::string_view>;

// In the order of their enums.
const Words PROPERTIES = {"x", "y", "rotation", "scaleX", "scaleY", "alpha"};
const Words CURVES = {"smooth", "linear", "step"};

const Words VIEWS = {"front", "back"};
const Words RIG_KEYS = {"set", "armature", "art", "origin", "bones", "backOrder", "animations", "notes"};
const Words BONE_KEYS = {"name", "parent", "pivot", "offset", "hidden", "picture", "looks", "notes"};
const Words ANIMATION_KEYS = {"duration", "loop", "fade", "view", "tracks", "notes"};

void require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw std::invalid_argument(otherwise);
}

int indexIn(const Words& words, const std::string& word) {
    const auto found = std::ranges::find(words, word);
    require(found != words.end(), fmt::format("\"{}\" is none of {}", word, fmt::join(words, ", ")));
    return int(found - words.begin());
}

// Catches misspelt keys, which value() would pass over in favour of its default.
void checkKeys(const Json& object, const Words& known) {
    for (const auto& item : object.items())
        indexIn(known, item.key());
}

Point pointOf(const Json& object, const char* key) {
    const auto [x, y] = object.value(key, std::array<double, 2>{});
    return {x, y};
}

// A bare number is a constant: 5 becomes one key at time 0. Otherwise each key is [time, value] or
// [time, value, curve], and the curve is smooth unless named.
Track trackOf(const Json& keys) {
    if (keys.is_number())
        return {{0, keys}};
    Track track;
    for (const Json& key : keys) {
        const double time = key.at(0);
        // Equal times pass, so 0, 0.5, 0.5 is accepted and 0, 0.5, 0.4 is not.
        require(time >= (track.empty() ? 0 : track.back().time) && time <= 1, "times must rise from 0 to 1");
        track.push_back(
            {time, key.at(1), key.size() > 2 ? Curve(indexIn(CURVES, key.at(2))) : Curve::Smooth});
    }
    require(!track.empty(), "a track needs a key");
    return track;
}

class Compiler {
public:
    Compiler(const Json& rig, const Path& file, SvgLibrary& library, FigureSet& set)
        : _rig(rig), _file(file), _where(file), _library(library), _set(set) {}

    ArmatureData compile() try {
        checkKeys(_rig, RIG_KEYS);
        ArmatureData armature{.name = _rig.at("armature"), .origin = pointOf(_rig, "origin")};
        armature.backOrder = backOrder();
        for (const Json& bone : _rig.at("bones"))
            armature.bones.push_back(boneOf(bone));
        // Needs the full list, since a parent may stand after its child.
        checkAncestry(armature.bones);
        for (const auto& [name, animation] : _rig.at("animations").items())
            armature.animations.push_back(animationOf(name, animation));
        return armature;
    } catch (const Json::exception& fault) {
        throw Error(_where, fault.what());
    } catch (const std::invalid_argument& fault) {
        throw Error(_where, fault.what());
    }

private:
    void enter(std::string_view what, std::string_view name) {
        _where = fmt::format("{} ({} {})", _file.string(), what, name);
    }

    // Searches the JSON and not the compiled bones, so a bone can name a parent that is yet to be
    // compiled. Bones are compiled in the same order, which makes the index good for both.
    [[nodiscard]] int boneIndex(const Json& name) const {
        const Json& bones = _rig.at("bones");
        const auto found =
            std::ranges::find_if(bones, [&](const Json& bone) { return bone.at("name") == name; });
        return found == bones.end() ? NO_BONE : int(found - bones.begin());
    }

    [[nodiscard]] int requireBone(const Json& name) const {
        require(boneIndex(name) != NO_BONE, fmt::format("there is no bone {}", name.dump()));
        return boneIndex(name);
    }

    [[nodiscard]] std::vector<int> backOrder() const {
        std::vector<int> order;
        for (const Json& name : _rig.value("backOrder", Json::array()))
            order.push_back(requireBone(name));
        const std::size_t count = _rig.at("bones").size();
        // The right length without duplicates means that no bone is left out: of three bones, 2,
        // 0, 1 passes, while 2, 0, 0 has two distinct entries and fails.
        require(order.empty() ||
                    (order.size() == count && std::set(order.begin(), order.end()).size() == count),
                "backOrder must name every bone once");
        return order;
    }

    void checkAncestry(const std::vector<BoneData>& bones) {
        for (const BoneData& bone : bones) {
            enter("bone", bone.name);
            // A chain without a circle has fewer steps than there are bones. Among three bones it
            // takes at most 2, so a third step means a circle.
            std::size_t depth = 0;
            for (int above = bone.parent; above != NO_BONE; above = bones[above].parent)
                require(++depth < bones.size(), "its parents go round in a circle");
        }
    }

    BoneData boneOf(const Json& json) {
        BoneData bone{.name = json.at("name")};
        enter("bone", bone.name);
        checkKeys(json, BONE_KEYS);
        require(!json.contains("picture") || !json.contains("looks"), "it has both a picture and looks");
        // An explicit null counts as no parent, which lets an including rig detach an inherited
        // bone.
        if (const Json parent = json.value("parent", Json()); !parent.is_null())
            bone.parent = requireBone(parent);
        bone.pivot = pointOf(json, "pivot");
        bone.offset = pointOf(json, "offset");
        bone.hidden = json.value("hidden", false);
        bone.fixed = lookOf(bone.name, "", json.value("picture", Json()));
        const Json looks = json.value("looks", Json::object());
        // items() would take an array too and name the looks "0", "1" and so on.
        require(looks.is_object(), "looks must be a table of names");
        for (const auto& [name, picture] : looks.items())
            bone.looks.push_back(lookOf(bone.name, name, picture));
        return bone;
    }

    // Flattens each view's elements into a picture of its own. A view without elements gets
    // NO_PICTURE, as the back does for {"front": "hat"}.
    LookData lookOf(const std::string& bone, const std::string& name, const Json& picture) {
        const auto side = [&](const char* view) {
            std::vector<pugi::xml_node> elements;
            collect(picture, view, elements);
            return elements.empty() ? NO_PICTURE : _set.addPicture(bone, flatten(_library, elements));
        };
        return {name, side("front"), side("back")};
    }

    // Walks nested pictures: an object chooses by view, an array stacks its items in order, a
    // string is one element and null is nothing. ["body", {"back": "tail"}] gives body for the
    // front, and body then tail for the back.
    void collect(const Json& picture, const char* view, std::vector<pugi::xml_node>& elements) {
        if (picture.is_object()) {
            checkKeys(picture, VIEWS);
            collect(picture.value(view, Json()), view, elements);
        } else if (picture.is_array()) {
            for (const Json& layer : picture)
                collect(layer, view, elements);
        } else if (!picture.is_null()) {
            const std::string reference = picture;
            // A bare id is looked up in the rig's art. That key is read either way, so a rig that
            // names a picture needs "art".
            const bool bare = reference.find('#') == std::string::npos;
            elements.push_back(
                _library.find(bare ? "#" + reference : reference, _rig.at("art").get<std::string>(), _where));
        }
    }

    AnimationData animationOf(const std::string& name, const Json& json) {
        enter("animation", name);
        checkKeys(json, ANIMATION_KEYS);
        AnimationData animation{name, json.at("duration"), json.value("fade", 0.0), json.value("loop", false),
                                indexIn(VIEWS, json.value("view", "front")) == 1};
        require(animation.duration > 0, "its duration must be more than 0");
        const Json tracks = json.value("tracks", Json::object());
        for (const auto& [boneName, properties] : tracks.items()) {
            enter("animation", fmt::format("{}, bone {}", name, boneName));
            // A track for a bone that this rig lacks is skipped unread, so rigs with different
            // bones can include the same animations.
            if (const int bone = boneIndex(boneName); bone != NO_BONE)
                for (const auto& [property, keys] : properties.items())
                    animation.channels.push_back(
                        {bone, BoneProperty(indexIn(PROPERTIES, property)), _set.addTrack(trackOf(keys))});
        }
        return animation;
    }

    const Json& _rig;
    const Path& _file;
    std::string _where;
    SvgLibrary& _library;
    FigureSet& _set;
};

} // namespace

// The armature is added only if the whole rig compiles, but pictures and tracks of a refused rig
// may already be in the set.
void compileRig(const Json& rig, const Path& file, SvgLibrary& library, FigureSet& set) {
    set.data.armatures.push_back(Compiler(rig, file, library, set).compile());
}

} // namespace pimsy::bake
