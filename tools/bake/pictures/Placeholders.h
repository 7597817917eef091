/*
 * Stands a labelled box in for a missing frame, and adds missing armatures, bones, looks and
 * animations to a figure set under the names they are wanted by. fillWithPlaceholder() draws a new
 * box only for an armature. Its other gaps extend an armature that the set already holds, so an
 * armature's gap must be filled before those of its parts.
 */
#pragma once

// Labelled stand-ins for the art that is not drawn yet. This file goes when the last picture has landed.

#include "bake/pictures/FigureManifest.h"
#include "bake/pictures/Frames.h"

#include <fmt/core.h>

namespace pimsy::bake {

inline Drawing placeholder(std::string_view label, const Rect& box) {
    // Long labels shrink to fit: in a box 60 wide, 8 letters still get size 12, and 10 letters get
    // 1.6 * 60 / 10 = 9.6.
    const double size = std::min({12.0, box.height, 1.6 * box.width / double(label.size())});
    return {fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="3" fill="#fde" stroke="#c49"/>)"
                        R"(<text x="{}" y="{}" font-size="{}" text-anchor="middle" fill="#603">{}</text>)",
                        box.x, box.y, box.width, box.height, box.centre().x, box.centre().y + size / 3, size,
                        label),
            "placeholder"};
}

inline Frame placeholderFrame(const FrameName& frame) {
    const std::string& name = frame.name;
    if (frame.atlas == "game2" || name == "logo" || name == "introBg0000" || name == "panImage0000")
        return {placeholder(name, {0, 0, 800, 480}), Rect{0, 0, 800, 480}};
    if (name.starts_with("num"))
        return {placeholder(name.substr(name.size() - 1), {0, 0, 12, 16}), Rect{0, 0, 12, 16}};
    return {placeholder(name, {0, 0, 60, 30}), Rect{0, 0, 60, 30}};
}

inline void fillWithPlaceholder(const FigureGap& gap, FigureSet& set) {
    using Kind = FigureGap::Kind;
    if (gap.kind == Kind::Armature) {
        const int picture = set.addPicture(gap.name, placeholder(gap.name, {-15, -50, 30, 50}));
        const Point origin{0, gap.set == "char" ? -35.0 : 0.0};
        set.data.armatures.push_back(
            {gap.name, origin, {{.name = "placeholder", .fixed = {"", picture, picture}}}});
        return;
    }
    ArmatureData& armature = *findNamed(set.data.armatures, gap.armature);
    if (gap.kind == Kind::Bone) {
        // A back order that is in use must name each bone, so the new one goes last, under the
        // index it gets below.
        if (!armature.backOrder.empty())
            armature.backOrder.push_back(int(armature.bones.size()));
        armature.bones.push_back({gap.name});
    } else if (gap.kind == Kind::Look) {
        BoneData& bone = *findNamed(armature.bones, gap.bone);
        // Repeats the bone's first look, or its fixed one, under the new name; no picture is
        // added.
        LookData look = bone.looks.empty() ? bone.fixed : bone.looks.front();
        look.name = gap.name;
        bone.looks.push_back(look);
    } else {
        // The animation may exist already, and then just its loop flag is set.
        if (!findNamed(armature.animations, gap.name))
            armature.animations.push_back({gap.name});
        findNamed(armature.animations, gap.name)->loop = gap.kind == Kind::LoopingAnimation;
    }
}

} // namespace pimsy::bake
