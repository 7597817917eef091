/*
 * Turns the command line into options and plays one game with them until the desktop's loop
 * returns. Any exception on the way is logged and becomes a failing exit status.
 */
#include "core/Log.h"
#include "desktop/Desktop.h"
#include "embedded/EmbeddedResources.h"
#include "game/Main.h"
#include "server/LocalServer.h"

namespace pimsy {
namespace {

void play(const Options& options) {
    EmbeddedResources resources;
    BaseServices base(options.dataDir, resources);
    // Declared before the desktop, so it is destroyed after it and outlasts the game that talks to
    // it.
    std::optional<LocalServer> server;
    if (options.needsLocalServer())
        server.emplace(LocalServer::Options{.dataDir = options.serverDir(), .secretPrefix = true});

    Desktop desktop(options, base, resources, options.hosts(server ? server->url() : ""));
    Main game;
    desktop.run();
    game.shutdown();
}

} // namespace
} // namespace pimsy

int main(int argc, char** argv) {
    try {
        if (const auto options =
                pimsy::parseOptions("pimsyland", "Pimsyland: run your own zoo.", {argv, argv + argc}))
            pimsy::play(*options);
    } catch (const std::exception& error) {
        pimsy::logLine(error.what());
        return EXIT_FAILURE;
    }
}
