/*
 * Measures and draws single lines of text in two weights. A Face gives its measures in ems, taken
 * from the font's design units, so that widths scale with the size and do not depend on the size
 * last set. render() sizes a transparent white bitmap by the same advances, then moves a pen along
 * the line and adds each glyph's coverage to the alpha.
 */
#include "desktop/graphics/FreeTypeFont.h"

#include "core/Text.h"
#include "desktop/Owned.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pimsy {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos subpixels(double pixels) {
    // 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

// Parts of the glyph that fall outside the bitmap are cut off.
void stamp(const FT_Bitmap& glyph, int left, int top, Bitmap& line) {
    const int right = std::min(left + static_cast<int>(glyph.width), line.width);
    const int bottom = std::min(top + static_cast<int>(glyph.rows), line.height);
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = std::max(left, 0); x < right; ++x) {
            std::uint8_t& alpha = line.at(x, y).a;
            // Neighbouring glyphs may overlap, so their coverage is added and capped: 200 and 100
            // give 255.
            alpha = std::min(alpha + glyph.buffer[(y - top) * glyph.pitch + x - left], 255);
        }
}

} // namespace

/// One weight. Its measures are in ems.
class FreeTypeFont::Face {
public:
    // FreeType reads from this memory without copying it, so the bytes must outlive the face.
    explicit Face(std::string_view file) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before anything can throw, so that an unreadable font still releases the library.
        _library.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0,
                               &face))
            throw std::runtime_error("the embedded font cannot be read");
        _face.reset(face);
    }

    [[nodiscard]] double ascent() const { return ems(_face->ascender); }
    [[nodiscard]] double height() const { return ems(_face->ascender - _face->descender); }

    [[nodiscard]] double advance(char32_t code) const {
        FT_Fixed units = 0;
        FT_Get_Advance(_face.get(), FT_Get_Char_Index(_face.get(), code), FT_LOAD_NO_SCALE, &units);
        return ems(units);
    }

    // At 72 dots an inch a point is a pixel.
    void setSize(double size) { FT_Set_Char_Size(_face.get(), 0, subpixels(size), 72, 72); }

    // Needs setSize() first. A glyph that fails to load leaves a gap, as render() moves the pen on
    // all the same.
    void draw(char32_t code, double pen, int baseline, Bitmap& line) {
        // A pen at 10.25 shifts the outline by 16/64 of a pixel, and the glyph is then placed from
        // column 10.
        FT_Vector shift{subpixels(pen - std::floor(pen)), 0};
        FT_Set_Transform(_face.get(), nullptr, &shift);
        if (FT_Load_Char(_face.get(), code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
            return;
        const FT_GlyphSlotRec& glyph = *_face->glyph;
        stamp(glyph.bitmap, static_cast<int>(pen) + glyph.bitmap_left, baseline - glyph.bitmap_top, line);
    }

private:
    [[nodiscard]] double ems(long units) const { return static_cast<double>(units) / _face->units_per_EM; }

    // Declared ahead of the face, so that it is destroyed after it: a face must not outlive its
    // library.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    Owned<FT_FaceRec_, FT_Done_Face> _face;
};

FreeTypeFont::FreeTypeFont(const Resources& resources)
    : _regular(std::make_unique<Face>(resources.read("Nanum.ttf"))),
      _bold(std::make_unique<Face>(resources.read("NanumBold.ttf"))) {}

// Defined here because unique_ptr needs the complete Face to delete it.
FreeTypeFont::~FreeTypeFont() = default;

double FreeTypeFont::measure(std::string_view line, double size, bool bold) const {
    double width = 0;
    for (const char32_t code : decodeUtf8(line))
        width += face(bold).advance(code);
    return width * size;
}

double FreeTypeFont::lineHeight(double size) const {
    return _regular->height() * size;
}

Bitmap FreeTypeFont::render(std::string_view line, double size, bool bold) const {
    // The spare rows hold accents and descenders that reach past the line.
    const int rows = static_cast<int>(std::ceil(lineHeight(size) + size / 4));
    Bitmap bitmap(static_cast<int>(std::ceil(measure(line, size, bold))) + 1, rows, {255, 255, 255, 0});
    // Both weights use the regular one's measures and so share a baseline. With a line height of
    // 23 in 28 rows and an ascent of 18.4 pixels, it lies at 2.5 + 18.4 = 20.9 and is drawn at row
    // 21.
    const double baseline = (rows - lineHeight(size)) / 2 + _regular->ascent() * size;

    face(bold).setSize(size);
    double pen = 0;
    for (const char32_t code : decodeUtf8(line)) {
        face(bold).draw(code, pen, static_cast<int>(std::lround(baseline)), bitmap);
        pen += face(bold).advance(code) * size;
    }
    return bitmap;
}

} // namespace pimsy
