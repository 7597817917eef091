#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"

namespace pimsy {

struct TextEdit;

/// One line that the player types, with a caret at its end and the syllable under composition underlined.
/// It draws no background. A touch on it gives it the focus.
class TextInput : public Sprite {
public:
    TextInput(double width, double height, const TextStyle& style, std::size_t maxCharacters);
    ~TextInput() override { setFocus(false); }

    /// What the player sees in it, the syllable under composition included.
    [[nodiscard]] const std::string& text() const { return _field.text(); }
    void setText(std::string_view text);

    /// It takes the keyboard only while it has the focus.
    void setFocus(bool focused);

private:
    void edit(const TextEdit& edit);
    void refresh();

    std::size_t _maxCharacters;
    std::u32string _typed;
    std::u32string _composing;
    TextField& _field;
    Quad& _caret;
    Quad& _underline;
    Handle _pressing;
    Handles _focus;
};

} // namespace pimsy
