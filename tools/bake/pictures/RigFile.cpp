/*
 * Loads a rig and the files it includes into one JSON object. readRig() starts mergeInto() on an
 * empty rig; it first recurses into the includes, in order, and then lays the file's own bones and
 * other keys on top, so the including file wins. Relative paths are made absolute before merging,
 * because afterwards nothing tells which file a value came from.
 */
#include "bake/pictures/RigFile.h"

#include "bake/pictures/Error.h"

#include <algorithm>

namespace pimsy::bake {

namespace {

Path beside(const Path& file, const std::string& relative) {
    return absolute(file.parent_path() / relative).lexically_normal();
}

/// A bare id is left as it is: it means the including rig's art.
void anchorPictures(Json& pictures, const Path& file) {
    if (pictures.is_structured()) {
        for (Json& picture : pictures)
            anchorPictures(picture, file);
    } else if (pictures.is_string()) {
        const std::string reference = pictures;
        // "a.svg#hat" in /rigs/x.json becomes "/rigs/a.svg#hat"; the id rides along as part of the
        // file name.
        if (const std::size_t mark = reference.find('#'); mark != std::string::npos && mark > 0)
            pictures = beside(file, reference).string();
    }
}

void anchorBone(Json& bone, const Path& file) {
    if (bone.contains("picture"))
        anchorPictures(bone["picture"], file);
    if (!bone.contains("looks"))
        return;
    Json& looks = bone["looks"];
    // Looks given as a string name a JSON file, whose pictures are relative to that file and not
    // to the rig.
    const Path home = looks.is_string() ? beside(file, looks) : file;
    if (looks.is_string())
        looks = readJson(home);
    anchorPictures(looks, home);
}

void mergeBones(Json& bones, const Json& overrides) {
    Json restated = Json::array();
    for (const Json& override : overrides) {
        const auto sameName = [&](const Json& bone) { return bone.at("name") == override.at("name"); };
        if (std::ranges::any_of(restated, sameName))
            throw std::invalid_argument("the bone " + override.at("name").dump() + " is listed twice");
        const auto inherited = std::ranges::find_if(bones, sameName);
        Json& bone = inherited != bones.end() ? *inherited : bones.emplace_back(Json::object());
        if (override.contains("picture") || override.contains("looks")) {
            // A compiled bone may not have both, so a restated one replaces the inherited pictures
            // whole.
            bone.erase("picture");
            bone.erase("looks");
        }
        bone.update(override);
        restated.push_back(bone);
    }
    // An overriding list that names each bone also sets the order. Over a, b, the list b, a gives
    // b, a, but b, c gives a, b, c.
    if (restated.size() == bones.size())
        bones = std::move(restated);
}

// Each branch has its own copy of includers, so two includes may share a file and just a circle is
// refused.
void mergeInto(Json& rig, const Path& file, std::vector<Path> includers) try {
    if (std::ranges::count(includers, file) != 0)
        throw Error(file, "it includes itself");
    includers.push_back(file);

    Json own = readJson(file);
    for (const Json& include : own.value("include", Json::array()))
        mergeInto(rig, beside(file, include), includers);
    Json bones = own.value("bones", Json::array());
    for (Json& bone : bones)
        anchorBone(bone, file);
    mergeBones(rig["bones"], bones);
    if (own.contains("art"))
        own["art"] = beside(file, own["art"]).string();
    // Both are dealt with above. merge_patch() would replace the merged bones whole, and the
    // compiler would refuse "include" as an unknown key.
    own.erase("include");
    own.erase("bones");
    // Merges objects key by key, so a null here deletes an inherited entry, while an array
    // replaces the inherited one.
    rig.merge_patch(own);
} catch (const Json::exception& fault) {
    throw Error(file, fault.what());
} catch (const std::invalid_argument& fault) {
    throw Error(file, fault.what());
}

} // namespace

Json readJson(const Path& file) try {
    return Json::parse(readFile(file));
} catch (const Json::exception& fault) {
    throw Error(file, fault.what());
}

Json readRig(const Path& file) {
    Json rig = {{"bones", Json::array()}, {"animations", Json::object()}};
    mergeInto(rig, absolute(file).lexically_normal(), {});
    return rig;
}

} // namespace pimsy::bake
