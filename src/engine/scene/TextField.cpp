/*
 * Lays text out into positioned lines and keeps the result until the text or the style changes.
 * The setters only empty the cached lines; measuring or painting goes through lines(), which fills
 * them again when they are empty. Each attempt runs at one font size: the text is split at
 * newlines, each paragraph is wrapped by measured width, and the lines are then stacked by the
 * vertical alignment. With shrinkToFit, attempts repeat at smaller sizes.
 */
#include "engine/scene/TextField.h"

#include "core/Text.h"
#include "engine/Engine.h"
#include "platform/Graphics.h"

namespace pimsy {
namespace {

constexpr double SMALLEST_SIZE = 5;
constexpr double SHRINK_STEP = 0.5;

// The share of the spare space that goes before the text, on either axis.
double fractionOf(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5 : 1;
}

/// Breaks a text into lines at one font size.
class Typesetter {
public:
    Typesetter(const Rect& box, const TextStyle& style, double size)
        : _box(box), _style(style), _size(size) {}

    // Widths are settled first and heights after, because the vertical start depends on the number
    // of lines. An empty paragraph still adds a line, so blank lines keep their height.
    [[nodiscard]] std::vector<TextLine> set(const std::string& text) const {
        std::vector<TextLine> lines;
        for (const std::string& paragraph : split(text, '\n'))
            wrap(decodeUtf8(paragraph), lines);
        const double pitch = _font.lineHeight(_size) * _style.lineSpacing;
        // The last line counts without its extra spacing. Three lines of height 10 at a spacing of
        // 1.15 have a pitch of 11.5 and a height of 33. Centred in a box 30 high they start at
        // -1.5.
        const double height = pitch * static_cast<double>(lines.size() - 1) + _font.lineHeight(_size);
        double top = (_box.height - height) * fractionOf(_style.vertical);
        for (TextLine& line : lines) {
            line.box.y = top;
            top += pitch;
        }
        return lines;
    }

private:
    [[nodiscard]] double measure(std::u32string_view text) const {
        return text.empty() ? 0 : _font.measure(encodeUtf8(text), _size, _style.bold);
    }

    /// How much of the text goes on one line: whole words, or as much of the first as fits.
    [[nodiscard]] std::size_t lineLength(std::u32string_view text) const {
        std::size_t length = 0;
        while (length < text.size()) {
            // The search starts past the space where the last word ended, or it would find that
            // one again. With no further space, the word ends with the text.
            const std::size_t wordEnd = std::min(text.find(U' ', length + 1), text.size());
            if (measure(text.substr(0, wordEnd)) > _box.width)
                break;
            length = wordEnd;
        }
        if (length > 0 || text.empty())
            return length;
        // Starts at one, so that a line takes a character even when the box is too narrow for it.
        // With none, wrap would never get to the end.
        for (length = 1; length < text.size() && measure(text.substr(0, length + 1)) <= _box.width;)
            ++length;
        return length;
    }

    void wrap(std::u32string_view rest, std::vector<TextLine>& lines) const {
        do {
            const std::u32string_view line = rest.substr(0, lineLength(rest));
            const double width = measure(line);
            const double anchor = fractionOf(_style.horizontal);
            const Rect box{(_box.width - width) * anchor, 0, width, _font.lineHeight(_size)};
            lines.push_back({encodeUtf8(line), box, anchor, _size, _style.bold});
            // The spaces at a break belong to neither line. When nothing but spaces is left, the
            // rest becomes empty and the loop ends.
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', line.size()), rest.size()));
        } while (!rest.empty());
    }

    const Font& _font = platform().font;
    const Rect& _box;
    const TextStyle& _style;
    double _size;
};

} // namespace

TextField::TextField(double width, double height, const TextStyle& style, std::string text)
    : _box{0, 0, width, height}, _style(style), _text(std::move(text)) {
    touchable = false;
}

void TextField::setText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _lines.clear();
}

void TextField::setStyle(const TextStyle& style) {
    _style = style;
    _lines.clear();
}

const std::vector<TextLine>& TextField::lines() const {
    // Emptying the lines again is what asks for another pass. A size of 12 tries 12, 11.5 and so
    // on down to 5, where the result stays even if it is too high.
    for (double size = _style.size; _lines.empty(); size -= SHRINK_STEP) {
        _lines = Typesetter(_box, _style, size).set(_text);
        // Measured from the first top, which is negative when centred text is too high.
        const bool fits = _lines.back().box.bottom() - _lines.front().box.y <= _box.height;
        if (_style.shrinkToFit && !fits && size > SMALLEST_SIZE)
            _lines.clear();
    }
    return _lines;
}

Rect TextField::textBounds() const {
    Rect all;
    for (const TextLine& line : lines())
        all = all.united(line.box);
    return all;
}

void TextField::paintContent(Canvas& canvas, const Placement& placement) const {
    if (!_text.empty())
        canvas.text({_text, lines(), _style.color}, placement);
}

} // namespace pimsy
