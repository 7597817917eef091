/*
 * Consent is asked for while the marker file does not exist; `accept` writes it, so later runs go
 * straight to the game.
 */
#include "game/ui/PopTerms.h"

#include "engine/Engine.h"
#include "game/events/SceneRoot.h"
#include "game/ui/TermsPop.h"
#include "game/util/PrivateFile.h"
#include "platform/Storage.h"

namespace pimsy {
namespace {

constexpr std::string_view MARKER_FILE = "ixoTermOk.data";

} // namespace

PopTerms::PopTerms(AppShell& main) : _main(main) {
    visible = false;
}

void PopTerms::init() {
    if (platform().storage.exists(MARKER_FILE))
        return _main.initGame();
    _asking = add<TermsPop>().accepted.connect([this] { accept(); });
    visible = true;
}

void PopTerms::accept() {
    _main.initGame();
    writePrivateString(MARKER_FILE, "1");
    // This runs inside the panel's own `accepted` signal, which allows its listener to destroy the
    // panel.
    removeChildren();
    visible = false;
}

} // namespace pimsy
