/*
 * Draws the chosen figures, posed and dressed, as one contact sheet. figureSheet reads the
 * accepted rigs, renders each set's pictures and calls addModel for each armature and outfit,
 * which turns animations into cells through cellOf or stripOf. addRow then gives the cells of a
 * row a common room. Cells hold bare pointers to pictures, so those have to live until drawSheet
 * is done.
 */
#include "bake/pictures/FigureSheet.h"

#include "bake/pictures/Error.h"
#include "bake/pictures/Figures.h"
#include "core/Text.h"
#include "engine/skeleton/Pose.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>

namespace pimsy::bake {

namespace {

using Row = std::vector<SheetCell>;

/// One armature in one outfit.
struct Model {
    const SkeletonData& data;
    const ArmatureData& armature;
    const std::vector<Picture>& pictures;
    std::string outfit;
};

void dress(Pose& pose, std::string_view outfit) {
    const auto& bones = pose.armature().bones;
    for (const std::string& wish : words(outfit)) {
        const auto sides = split(wish, '=');
        // A bare wish has one side, so front and back are the same look name. With "item1=snack"
        // only the bone's name is compared, and the look is passed on as it stands.
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (sides.size() == 1 ? findNamed(bones[i].looks, wish) != nullptr
                                  : bones[i].name == sides.front())
                pose.show(i, sides.back());
    }
}

SheetCell cellOf(const Model& model, const AnimationData& animation, std::string_view outfit, double moment) {
    Pose pose(model.data, model.armature);
    // The model's outfit goes on first, so that the animation's own is applied over it.
    dress(pose, model.outfit);
    dress(pose, outfit);
    pose.play(animation.name);
    pose.advance(moment * animation.duration);
    SheetCell cell{.label = fmt::format("{} {}", model.armature.name, animation.name)};
    for (const auto& part : pose.parts())
        cell.layers.push_back({&model.pictures[part.picture], part.matrix, part.alpha});
    return cell;
}

Row stripOf(const Model& model, const AnimationData& animation, std::string_view outfit, int length) {
    // A loop's last moment is its first again.
    const int intervals = animation.loop ? length : std::max(1, length - 1);
    Row row;
    for (int i = 0; i < length; ++i) {
        // Five moments of a loop are 0, 0.2, 0.4, 0.6 and 0.8, and of a one-shot 0, 0.25, 0.5,
        // 0.75 and 1. For a one-shot strip of length 1, the max above prevents a division by zero.
        row.push_back(cellOf(model, animation, outfit, double(i) / intervals));
        if (i > 0)
            row.back().label = fmt::format("{:.2f} s", animation.duration * i / intervals);
    }
    return row;
}

void addRow(Row row, std::vector<SheetCell>& cells) {
    Rect room;
    for (const auto& cell : row)
        room = room.united(cell.inkBounds());
    for (auto& cell : row) {
        cell.room = room;
        // A lone cell does not ask for a new row, so single cells of several models can follow
        // each other.
        cell.startsRow = row.size() > 1 && &cell == &row.front();
        cells.push_back(std::move(cell));
    }
}

void addModel(const Model& model, const FigureChoice& choice, std::vector<SheetCell>& cells) {
    std::vector<std::string> wishes = choice.animations;
    if (wishes.empty())
        for (const auto& animation : model.armature.animations)
            wishes.push_back(animation.name);
    Row row;
    for (const std::string& wish : wishes) {
        // The added colon gives a bare name a second side too: "walk" splits into "walk" and an
        // empty outfit.
        const auto sides = split(wish + ":", ':');
        // The same wishes go to every chosen armature, so one that lacks an animation just skips
        // it.
        const AnimationData* animation = findNamed(model.armature.animations, sides[0]);
        if (animation && choice.strip > 0)
            addRow(stripOf(model, *animation, sides[1], choice.strip), cells);
        else if (animation)
            row.push_back(cellOf(model, *animation, sides[1], choice.moment));
    }
    addRow(std::move(row), cells);
}

} // namespace

Bitmap figureSheet(const Path& sources, PictureCache& cache, const FigureChoice& choice,
                   const SheetStyle& style) {
    SvgLibrary library;
    const FigureSets sets =
        readFigures(library, sources, [&](std::string_view set, std::string_view armature) {
            return std::ranges::any_of(choice.figures,
                                       [&](const auto& name) { return name == set || name == armature; });
        });
    // A list never moves its elements, so references to one set's pictures hold while later sets
    // are added.
    std::list<std::vector<Picture>> pictures;
    std::vector<SheetCell> cells;
    for (const auto& [name, set] : sets) {
        pictures.push_back(cache.render(set.drawings));
        for (const ArmatureData& armature : set.data.armatures)
            for (const std::string& outfit : choice.outfits)
                addModel({set.data, armature, pictures.back(), outfit}, choice, cells);
    }
    if (cells.empty())
        throw Error(join(choice.figures, " "), "no rig has such an armature and animation");
    return drawSheet(cells, style);
}

} // namespace pimsy::bake
