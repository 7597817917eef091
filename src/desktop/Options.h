#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace pimsy {

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// The command line of the game and of its driver.
struct Options {
    std::filesystem::path dataDir;
    std::string gameHost;   ///< Empty for the local server.
    std::string portalHost; ///< Empty for the game host.
    std::string locale = "en-US";
    std::optional<WindowSize> size;
    bool fullscreen = false;
    std::uint64_t seed = 0;

    [[nodiscard]] bool needsLocalServer() const { return gameHost.empty(); }
    [[nodiscard]] std::filesystem::path serverDir() const { return dataDir / "server"; }
    [[nodiscard]] Hosts hosts(const std::string& localServerUrl) const;
};

/// Fills in the system's defaults. None when it has printed the help or the version instead.
/// A bad option throws `std::runtime_error` with a line fit for the user.
[[nodiscard]] std::optional<Options> parseOptions(const std::string& program, const std::string& description,
                                                  std::span<const char* const> arguments);

} // namespace pimsy
