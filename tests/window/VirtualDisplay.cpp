/*
 * Gives a test its own X server, clicks in the game's window through xdotool and reads the screen
 * from the server's framebuffer file. Members are built in the order of their declaration: the
 * folder for that file, the server, then the display number that the server reports.
 */
#include "window/VirtualDisplay.h"

#include "core/Text.h"
#include "desktop/files/Files.h"

#include <fmt/core.h>

#include <csignal>

namespace pimsy {
namespace {

// The number is complete once its line has ended: "99\n" becomes ":99".
std::string displayOf(const Process& server) {
    if (!eventually([&] { return server.output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    return ":" + std::string(trim(server.output()));
}

} // namespace

// Each `exec` keeps the same process, so signals and the outcome belong to the command itself and
// not to a shell around it.
Process runInShell(const std::string& line) {
    return Process::start({"setpriv", "--pdeathsig", "TERM", "sh", "-c", "exec 2>&1; exec " + line},
                          Process::Output::Kept)
        .value();
}

VirtualDisplay::VirtualDisplay(WindowSize size)
    : _size(size), _server(runInShell(fmt::format(
                       "Xvfb -displayfd 1 -noreset -nocursor -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null",
                       size.width, size.height, _folder.path().string()))),
      _display("DISPLAY", displayOf(_server)) {}

VirtualDisplay::~VirtualDisplay() {
    _server.stop(SIGTERM);
}

void VirtualDisplay::xdotool(const std::string& commands) const {
    // `--sync` waits for the window to appear, so this may be called right after the game is
    // started. `timeout` bounds that wait.
    Process tool = runInShell("timeout 60 xdotool search --sync --onlyvisible --name Pimsyland " + commands);
    if (!eventually([&] { return tool.outcome().has_value(); }) || tool.outcome() == false)
        throw std::runtime_error(fmt::format("xdotool {}: {}", commands, tool.output()));
}

// The server keeps its screen at the end of this file, as blue, green, red and a spare byte.
Bitmap VirtualDisplay::screenshot() const {
    const std::string file = readFile(_folder / "Xvfb_screen0").value();
    Bitmap screen(_size.width, _size.height);
    // Counting back from the end skips the header, whatever its length. At 1280 x 800 the last
    // 4096000 bytes are read.
    const auto* bytes =
        reinterpret_cast<const std::uint8_t*>(file.data()) + file.size() - screen.pixels.size() * 4;
    for (Rgba& pixel : screen.pixels) {
        pixel = {bytes[2], bytes[1], bytes[0], 255};
        bytes += 4;
    }
    return screen;
}

} // namespace pimsy
