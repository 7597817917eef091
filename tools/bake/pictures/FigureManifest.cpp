#include "bake/pictures/FigureManifest.h"

#include "bake/pictures/Error.h"
#include "bake/pictures/RigFile.h"

#include <fmt/core.h>

namespace pimsy::bake {

namespace {

using Kind = FigureGap::Kind;
using Names = std::vector<std::string>;

void checkArmature(const Json& entry, const std::string& name, const ArmatureData* rigged,
                   std::vector<FigureGap>& gaps) {
    const auto lacks = [&](Kind kind, const std::string& what, const std::string& bone = "") {
        gaps.push_back({kind, entry.at("set"), name, what, bone});
    };
    const ArmatureData nothing;
    const ArmatureData& armature = rigged ? *rigged : nothing;
    if (!rigged)
        lacks(Kind::Armature, name);

    for (const Json& group : entry.at("parts"))
        for (const std::string& boneName : group.at("bones").get<Names>()) {
            const BoneData* bone = findNamed(armature.bones, boneName);
            if (group.value("optional", false) && (!bone || bone->looks.empty()))
                continue;
            if (!bone)
                lacks(Kind::Bone, boneName);
            for (const std::string& look : group.value("looks", Names{}))
                if (!bone || !findNamed(bone->looks, look))
                    lacks(Kind::Look, look, boneName);
        }

    for (const bool loop : {true, false})
        for (const std::string& wanted : entry.value(loop ? "looping" : "once", Names{}))
            if (const auto* animation = findNamed(armature.animations, wanted);
                !animation || animation->loop != loop)
                lacks(loop ? Kind::LoopingAnimation : Kind::OneShotAnimation, wanted);
}

} // namespace

std::string FigureGap::describe() const {
    constexpr std::array KINDS = {"armature", "bone", "look", "looping animation", "one-shot animation"};
    return fmt::format("{} {}: {} \"{}\"{}{}", set, armature, KINDS[std::size_t(kind)], name,
                       bone.empty() ? "" : " of ", bone);
}

std::vector<FigureGap> figureGaps(const FigureSets& sets, const Path& sources) {
    const Path file = sources / "skeletons.json";
    std::vector<FigureGap> gaps;
    try {
        for (const Json& entry : readJson(file)) {
            const auto set = sets.find(entry.at("set").get<std::string>());
            if (set == sets.end())
                throw Error(file, fmt::format("there is no set {}", entry.at("set").dump()));
            for (const std::string& name : entry.at("armatures").get<Names>())
                checkArmature(entry, name, findNamed(set->second.data.armatures, name), gaps);
        }
    } catch (const Json::exception& fault) {
        throw Error(file, fault.what());
    }
    return gaps;
}

} // namespace pimsy::bake
