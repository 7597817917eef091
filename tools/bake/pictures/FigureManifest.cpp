/*
 * Compares what skeletons.json demands with the compiled figure sets and gathers a line of text
 * for each shortfall. figureGaps walks the entries and hands each armature to checkArmature, which
 * appends to the shared list and goes on, so one run lists all the gaps. An unknown set or a
 * malformed entry throws an Error instead.
 */
#include "bake/pictures/FigureManifest.h"

#include "bake/pictures/Error.h"
#include "bake/pictures/RigFile.h"

#include <fmt/core.h>

namespace pimsy::bake {

namespace {

using Names = std::vector<std::string>;

void checkArmature(const Json& entry, const std::string& name, const ArmatureData* armature, Names& gaps) {
    const auto lacks = [&](std::string_view kind, const std::string& what, const std::string& where = "") {
        gaps.push_back(
            fmt::format("{} {}: {} \"{}\"{}", entry.at("set").get<std::string>(), name, kind, what, where));
    };
    // A missing armature is one gap; its bones and animations are not listed as well.
    if (!armature)
        return lacks("armature", name);

    for (const Json& group : entry.at("parts"))
        for (const std::string& boneName : group.at("bones").get<Names>()) {
            const BoneData* bone = findNamed(armature->bones, boneName);
            // An optional group asks nothing of a bone that is absent or has no looks, but a bone
            // with looks must have the listed ones.
            if (group.value("optional", false) && (!bone || bone->looks.empty()))
                continue;
            if (!bone)
                lacks("bone", boneName);
            for (const std::string& look : group.value("looks", Names{}))
                if (!bone || !findNamed(bone->looks, look))
                    lacks("look", look, " of " + boneName);
        }

    // The right name with the wrong kind is a gap too: a one-shot "walk" listed under "looping" is
    // reported as a missing looping animation.
    for (const bool loop : {true, false})
        for (const std::string& wanted : entry.value(loop ? "looping" : "once", Names{}))
            if (const auto* animation = findNamed(armature->animations, wanted);
                !animation || animation->loop != loop)
                lacks(loop ? "looping animation" : "one-shot animation", wanted);
}

} // namespace

Names figureGaps(const FigureSets& sets, const Path& sources) {
    const Path file = sources / "skeletons.json";
    Names gaps;
    try {
        for (const Json& entry : readJson(file)) {
            const auto set = sets.find(entry.at("set").get<std::string>());
            if (set == sets.end())
                throw Error(file, fmt::format("there is no set {}", entry.at("set").dump()));
            for (const std::string& name : entry.at("armatures").get<Names>())
                checkArmature(entry, name, findNamed(set->second.data.armatures, name), gaps);
        }
    } catch (const Json::exception& fault) {
        // A missing key or a value of the wrong type ends up here.
        throw Error(file, fault.what());
    }
    return gaps;
}

} // namespace pimsy::bake
