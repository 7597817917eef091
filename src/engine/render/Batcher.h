#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"

namespace pimsy {

class Engine;

/// Turns the display trees into as few draw calls as their order allows. It keeps its memory from frame to
/// frame.
class Batcher final : private Canvas {
public:
    const DrawList& build(const Engine& engine);

private:
    struct Scope {
        Effects effects;
        std::optional<EndLayer> layer;
    };

    void picture(const Frame& frame, const Placement& placement) override;
    void fill(const Rect& area, Rgba color, const Placement& placement) override;
    void text(const TextBlock& block, const Placement& placement) override;
    void pushClip(const Rect& stageArea) override;
    void pushMask(const Frame& mask, const Matrix& toStage) override;
    void pushFilter(const Filter& filter) override;
    void pop() override;

    void dropAll();
    void textLine(const TextLine& line, Rgba color, Placement placement);
    void quad(const Texture* texture, const Rect& uv, const Rect& area, Rgba color,
              const Placement& placement);
    [[nodiscard]] bool isClippedAway(const Rect& stageArea) const;
    Scope& push();

    DrawList _list;
    std::vector<Scope> _scopes;
    Batch* _open = nullptr; ///< The last command, while quads can still join it.
    Point _density;         ///< Real pixels to a stage pixel.
};

} // namespace pimsy
