#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/DisplayObject.h"

namespace pimsy {

enum class Align { Start, Centre, End };

struct TextStyle {
    double size = 12;
    bool bold = false;
    Rgba color = rgb(0x54331f);
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    bool shrinkToFit = false;
    double lineSpacing = 1.15;
};

/// Text in a box, in the embedded font. It wraps between words and takes no touches unless told to.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, const TextStyle& style, std::string text = "");

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string text);

    [[nodiscard]] const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);

    /// Around the lines as they are laid out; it reaches outside the box when the text does not fit.
    [[nodiscard]] Rect textBounds() const;
    [[nodiscard]] Rect bounds() const override { return _box; }

protected:
    void paintContent(Canvas& canvas, const Placement& placement) const override;

private:
    [[nodiscard]] const std::vector<TextLine>& lines() const;

    Rect _box;
    TextStyle _style;
    std::string _text;
    mutable std::vector<TextLine> _lines; ///< Laid out when first needed; empty until then.
};

} // namespace pimsy
