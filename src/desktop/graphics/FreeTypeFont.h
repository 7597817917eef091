#pragma once

#include "platform/Graphics.h"
#include "platform/Resources.h"

#include <memory>

namespace pimsy {

/// The embedded font, unhinted and placed to a fraction of a pixel, so that a line that fits its box at one
/// window size fits it at all of them.
class FreeTypeFont final : public Font {
public:
    explicit FreeTypeFont(const Resources& resources);
    ~FreeTypeFont() override;

    [[nodiscard]] double measure(std::string_view line, double size, bool bold) const override;
    [[nodiscard]] double lineHeight(double size) const override;
    [[nodiscard]] Bitmap render(std::string_view line, double size, bool bold) const override;

private:
    class Face;

    [[nodiscard]] Face& face(bool bold) const { return bold ? *_bold : *_regular; }

    std::unique_ptr<Face> _regular;
    std::unique_ptr<Face> _bold;
};

} // namespace pimsy
