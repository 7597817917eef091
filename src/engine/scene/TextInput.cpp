/*
 * Joins the typed text and the syllable under composition, kept apart as code points, and shows
 * them in a child TextField. Changes to either end in refresh, which places the caret and the
 * underline by the field's new layout. While it has the focus, its handles keep it connected to
 * the engine's text edits and clock ticks.
 */
#include "engine/scene/TextInput.h"

#include "core/Text.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Graphics.h"

namespace pimsy {
namespace {

constexpr double STROKE = 1.5;
constexpr int BLINK_FRAMES = 15;

} // namespace

TextInput::TextInput(double width, double height, const TextStyle& style, std::size_t maxCharacters)
    : _maxCharacters(maxCharacters), _field(add<TextField>(width, height, style)),
      _caret(add<Quad>(Rect{}, style.color)), _underline(add<Quad>(Rect{}, style.color)),
      _pressing(on(TouchPhase::Began, [this] { setFocus(true); })) {
    _field.touchable = true;
    _caret.visible = false;
    refresh();
}

void TextInput::setText(std::string_view text) {
    _typed = decodeUtf8(text);
    _composing.clear();
    refresh();
}

void TextInput::setFocus(bool focused) {
    // Stops a repeated call from connecting the handlers twice.
    if (focused == _focus.active())
        return;
    platform().app.setTextInput(focused);
    _caret.visible = focused;
    _focus.clear();
    if (!focused) {
        // A syllable still under composition becomes typed text: text() includes it, and setText
        // empties the composition.
        setText(text());
        return;
    }
    _focus += engine().textEdited.connect([this](const TextEdit& change) { edit(change); });
    // Shown for frames 0 to 14, hidden for 15 to 29, and so on, counted by the engine's clock and
    // not from the moment of focus.
    _focus += engine().clockTicked.connect(
        [this] { _caret.visible = engine().clock.frames() / BLINK_FRAMES % 2 == 0; });
}

void TextInput::edit(const TextEdit& edit) {
    // setText applies no limit, so the typed text can be longer than the maximum; the inner
    // minimum keeps this unsigned subtraction from wrapping.
    const std::size_t room = _maxCharacters - std::min(_typed.size(), _maxCharacters);
    std::u32string entered = decodeUtf8(edit.text);
    // Done before the cut to length, so that control characters use up no room. A newline goes
    // too, and cannot start a second line.
    std::erase_if(entered, [](char32_t code) { return code < U' '; });
    entered.resize(std::min(entered.size(), room));

    switch (edit.kind) {
    case TextEdit::Kind::Type:
        _typed += entered;
        _composing.clear();
        break;
    case TextEdit::Kind::Compose:
        _composing = entered;
        break;
    case TextEdit::Kind::Erase:
        // While a syllable is under composition, erasing is the input method's business.
        if (_composing.empty() && !_typed.empty())
            _typed.pop_back();
        break;
    }
    refresh();
}

void TextInput::refresh() {
    _field.setText(encodeUtf8(_typed + _composing));
    const TextStyle& style = _field.style();
    const Rect box = _field.bounds();
    const double emptyEnd = style.horizontal == Align::Start ? 0 : box.centre().x;
    // Both calls read the text set above, so the field must be updated first.
    const double end = text().empty() ? emptyEnd : _field.textBounds().right();
    const double composed =
        _composing.empty() ? 0 : platform().font.measure(encodeUtf8(_composing), style.size, style.bold);
    _caret.area = {end + 1, box.centre().y - style.size * 0.55, STROKE, style.size * 1.1};
    _underline.area = {end - composed, _caret.area.bottom(), composed, STROKE};
}

} // namespace pimsy
