/*
 * Finds out what a player could see and touch without drawing pixels. The engine paints into a
 * canvas that notes pictures and texts with their stage bounds, and listScene returns these notes.
 * findInScene searches that list, while touchPoint asks the engine itself by trying points on the
 * object.
 */
#include "drive/recorded/SceneList.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"

namespace pimsy {
namespace {

class Lister final : public Canvas {
public:
    std::vector<SceneNode> nodes;

    void picture(const Frame& frame, const Placement& placement) override {
        add({frame.name, "", placement.matrix.apply(frame.box)});
    }

    void text(const TextBlock& block, const Placement& placement) override {
        Rect all;
        for (const TextLine& line : block.lines)
            all = all.united(line.box);
        add({"", block.text, placement.matrix.apply(all)});
    }

    void fill(const Rect&, Rgba, const Placement&) override {}
    // Each clip is stored already cut by the one around it, so testing against the last covers
    // them all.
    void pushClip(const Rect& stageArea) override { _clips.push_back(stageArea.intersected(_clips.back())); }
    void pushMask(const Frame& mask, const Matrix& toStage) override { pushClip(toStage.apply(mask.ink)); }
    // A filter cuts nothing off, but needs an entry of its own for the matching pop to remove.
    void pushFilter(const Filter&) override { pushClip(STAGE); }
    void pop() override { _clips.pop_back(); }

private:
    void add(SceneNode node) {
        if (!node.bounds.intersected(_clips.back()).empty())
            nodes.push_back(std::move(node));
    }

    std::vector<Rect> _clips{STAGE};
};

} // namespace

std::vector<SceneNode> listScene(const Engine& engine) {
    Lister lister;
    engine.paint(lister);
    return std::move(lister.nodes);
}

std::optional<Point> touchPoint(Engine& engine, const DisplayObject& object) {
    constexpr int GRID = 9;
    const Rect area = object.boundsOnStage().intersected(STAGE);
    std::vector<Point> points;
    for (int row = 0; row < GRID; ++row)
        for (int column = 0; column < GRID; ++column)
            points.push_back(
                {area.x + area.width * (column + 0.5) / GRID, area.y + area.height * (row + 0.5) / GRID});
    // The grid is odd, so row 4, column 4 is the exact middle, 4.5 / 9 = 0.5, and is tried first.
    std::ranges::stable_sort(points, {}, [&area](Point point) { return distance(point, area.centre()); });

    for (const Point point : points)
        if (engine.reaches(object, point))
            return point;
    return std::nullopt;
}

std::optional<SceneNode> findInScene(const Engine& engine, std::string_view frameOrText) {
    std::optional<SceneNode> topmost;
    // Later nodes are drawn over earlier ones, so the last match wins.
    for (const SceneNode& node : listScene(engine))
        if (node.frame == frameOrText || node.text == frameOrText)
            topmost = node;
    return topmost;
}

} // namespace pimsy
