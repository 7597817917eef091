#pragma once

#include "core/Bitmap.h"
#include "desktop/Options.h"
#include "desktop/services/Process.h"
#include "support/RealTime.h"
#include "support/TempFolder.h"

namespace pimsy {

/// Runs a line of shell in the background, with its errors among its output. It cannot outlive the test.
[[nodiscard]] Process runInShell(const std::string& line);

/// An X server with no window manager, which is `DISPLAY` for as long as it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(WindowSize size = {1280, 800});
    ~VirtualDisplay();

    /// Has xdotool act on the game's window, which is "%1" in the commands. Throws if it fails.
    void xdotool(const std::string& commands) const;

    [[nodiscard]] Bitmap screenshot() const;

private:
    WindowSize _size;
    TempFolder _folder;
    Process _server;
    Variable _display;
    Variable _driver{"SDL_VIDEODRIVER", ""};
};

} // namespace pimsy
