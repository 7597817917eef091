/*
 * Shows a two-button alert on the engine's overlay. A press only records its index in choice;
 * deliver reports it later, so the callback runs from there and not from the button's signal. An
 * alert that was replaced, dismissed or already ended goes without a report.
 */
#include "desktop/services/OverlayDialogs.h"

#include "desktop/services/Plate.h"
#include "engine/Engine.h"
#include "engine/scene/Button.h"
#include "engine/scene/TextField.h"

#include <utility>

namespace pimsy {
namespace {

constexpr Rect PANEL{190, 125, 420, 230};
constexpr Rect TITLE{214, 143, 372, 40};
constexpr Rect MESSAGE{214, 187, 372, 84};
// The pair is centred in the panel: 38 units remain on either side, and 24 lie between them, as
// 228 + 160 = 388 and 412 - 388 = 24.
constexpr std::array BUTTONS{Rect{228, 282, 160, 50}, Rect{412, 282, 160, 50}};

constexpr double VEIL_OPACITY = 0.45;
constexpr Rgba INK = rgb(0x54331f);
constexpr Rgba PAPER = rgb(0xfff6e0);
constexpr Rgba BUTTON_FACE = rgb(0xffd35c);

} // namespace

struct OverlayDialogs::Alert : Activity {
    explicit Alert(const AlertDialog& dialog) {
        view.add<Quad>(STAGE, BLACK, VEIL_OPACITY);
        view.addAt<Image>({PANEL.x, PANEL.y}, makePlate({PANEL.width, PANEL.height}, 22, PAPER, INK));
        write(TITLE, dialog.title, 24, true);
        write(MESSAGE, dialog.message, 19, false);
        addButton(0, dialog.firstLabel);
        addButton(1, dialog.secondLabel);
    }

    void write(const Rect& box, const std::string& text, double size, bool bold) {
        const TextStyle style{.size = size, .bold = bold, .color = INK, .shrinkToFit = true};
        view.addAt<TextField>({box.x, box.y}, box.width, box.height, style, text);
    }

    void addButton(int index, const std::string& label) {
        const Rect& box = BUTTONS.at(index);
        auto& button =
            view.addAt<Button>({box.x, box.y}, makePlate({box.width, box.height}, 16, BUTTON_FACE, INK));
        // The lambda holds this, so the Alert must stay where it was made. A second press before
        // deliver replaces the first.
        armed += button.triggered.connect([this, index] { choice = index; });
        write(box, label, 20, true);
    }

    Sprite view;
    Handles armed;
    std::optional<int> choice;
    std::function<void(int)> pressed;
};

Handle OverlayDialogs::alert(const AlertDialog& dialog, std::function<void(int)> pressed) {
    _alert = std::make_shared<Alert>(dialog);
    _alert->pressed = std::move(pressed);
    engine().overlay.attach(_alert->view);
    return Handle(_alert);
}

bool OverlayDialogs::dismiss() {
    return std::exchange(_alert, nullptr) != nullptr;
}

void OverlayDialogs::deliver() {
    if (!_alert || !(_alert->ended || _alert->choice))
        return;
    // Emptied first, so that the callback may open the next alert without its being lost.
    const auto over = std::exchange(_alert, nullptr);
    // If the alert had not ended, the check above guarantees that there is a choice to read.
    if (!std::exchange(over->ended, true))
        over->pressed(*over->choice);
}

} // namespace pimsy
