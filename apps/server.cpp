/*
 * Reads the options from the command line, then runs one server on them until a stop signal
 * arrives. The main thread only waits, and leaving `serve` destroys the server before the program
 * ends.
 */
#include "core/Version.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

/// Serves until SIGINT or SIGTERM.
void serve(const pimsy::LocalServer::Options& options) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server's threads start, so that only this one receives them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const pimsy::LocalServer server(options);
    std::cout << "listening on " << server.url() << std::endl;
    int received = 0;
    // Takes a pending signal too, so one that arrives while the server is starting still ends the
    // wait at once. Returning normally lets the destructor run, which the signals' default action
    // would not.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    pimsy::LocalServer::Options options;
    CLI::App app("The game server and portal of Pimsyland, for trusted networks only.", "pimsyland-server");
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")
        ->required()
        ->type_name("DIR");
    app.add_option("--port", options.port, "The port; without one, or with 0, a free one is picked")
        ->check(CLI::Range(0, 65535));
    app.add_option("--bind", options.bindAddress, "The address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.set_version_flag("--version", "pimsyland-server " + std::string(pimsy::appVersion()));
    try {
        app.parse(argc, argv);
        serve(options);
    } catch (const CLI::Success& done) {
        // Help and version requests arrive as this exception. It derives from std::exception, so
        // it must be caught first, or asking for help would count as a failure.
        return app.exit(done);
    } catch (const std::exception& error) {
        std::cerr << "pimsyland-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
