#pragma once

#include "engine/atlas/Frame.h"
#include "engine/render/Filter.h"

#include <string>

namespace pimsy {

/// Where and how strongly something is drawn: from its own coordinates to the stage's.
struct Placement {
    Matrix matrix;
    double alpha = 1;
};

/// One laid-out line of a text field.
struct TextLine {
    std::string text;
    Rect box;
    double anchor =
        0; ///< The point of the box's width, 0 to 1, that holds still if the glyphs come out wider.
    double size = 0;
    bool bold = false;

    // The glyphs as last drawn, kept until the view port's scale changes.
    mutable TextureRef glyphs;
    mutable double glyphDensity = 0;
};

struct TextBlock {
    const std::string& text;
    const std::vector<TextLine>& lines;
    Rgba color;
};

/// What a display tree paints itself on, back to front. Each push lasts until its `pop`.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void picture(const Frame& frame, const Placement& placement) = 0;
    virtual void fill(const Rect& area, Rgba color, const Placement& placement) = 0;
    virtual void text(const TextBlock& block, const Placement& placement) = 0;

    virtual void pushClip(const Rect& stageArea) = 0;
    virtual void pushMask(const Frame& mask, const Matrix& toStage) = 0;
    virtual void pushFilter(const Filter& filter) = 0;
    virtual void pop() = 0;
};

} // namespace pimsy
