/*
 * Serves the game's device calls from SDL's clipboard, toasts and the lists in a DeviceFile.
 */
#include "desktop/services/PcUtilities.h"

#include "desktop/services/Toasts.h"

#include <SDL_clipboard.h>

namespace pimsy {

void PcUtilities::share(std::string_view, std::string_view, std::string_view body) {
    // SDL returns 0 on success. The copy adds the closing zero that a string_view need not have.
    if (SDL_SetClipboardText(std::string(body).c_str()) == 0)
        _toasts.show("클립보드에 복사했습니다. 붙여넣어 공유하세요.",
                     "Copied to the clipboard. Paste it to share it.");
    else
        _toasts.show("클립보드에 복사할 수 없습니다.", "Could not copy to the clipboard.");
}

void PcUtilities::toast(std::string_view text) {
    _toasts.show(std::string(text));
}

bool PcUtilities::isInstalled(std::string_view package) {
    // Names must match in full: an entry "a.b" does not answer for "a.b.c".
    return std::ranges::count(_device.installed, package) > 0;
}

bool PcUtilities::isRunning(std::string_view package) {
    return std::ranges::count(_device.running, package) > 0;
}

bool PcUtilities::launch(std::string_view) {
    _toasts.show("이 기기에서는 다른 앱을 실행할 수 없습니다.",
                 "Other apps cannot be started on this device.");
    return false;
}

} // namespace pimsy
