#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pimsy {

/// The stand-in game server and portal, answering HTTP on threads of its own for as long as it exists.
class LocalServer {
public:
    struct Options {
        std::filesystem::path dataDir; ///< Made when it is missing.
        std::string bindAddress = "127.0.0.1";
        int port = 0; ///< 0 picks a free one.

        /// Serves only under a random path prefix, so that nobody else on the machine can reach it.
        bool secretPrefix = false;

        /// For draws that repeat from run to run. The prefix never depends on it.
        std::optional<std::uint64_t> seed;
    };

    /// Ready for requests when it returns. Throws `std::runtime_error` with a line fit for the user.
    explicit LocalServer(const Options& options);

    /// Finishes the requests that have begun.
    ~LocalServer();

    /// "http://ADDRESS:PORT" and the prefix, with no slash at the end.
    [[nodiscard]] const std::string& url() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace pimsy
