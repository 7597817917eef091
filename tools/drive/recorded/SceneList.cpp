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
    void pushClip(const Rect& stageArea) override { _clips.push_back(stageArea.intersected(_clips.back())); }
    void pushMask(const Frame& mask, const Matrix& toStage) override { pushClip(toStage.apply(mask.ink)); }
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

} // namespace pimsy
